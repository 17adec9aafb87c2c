# ZWHOLD.COM KB: a resident program that does nothing but hold KB kilobytes of conventional
# memory (its PSP included, its environment given back), so every program after it finds that
# much less free, as on a PC whose drivers and resident programs take their share. A real
# boot in QEMU loads it from its CONFIG.SYS lines when PCSIM_QEMU_HOLD_KB asks for it.
        .code16
        .text
        .globl _start
_start:
        cld
        mov     $0x81, %si              # the tail: blanks, then the decimal KB
        xor     %dx, %dx
1:      lodsb
        cmp     $' ', %al
        je      1b
2:      sub     $'0', %al
        cmp     $9, %al
        ja      3f
        imul    $10, %dx, %dx
        xor     %ah, %ah
        add     %ax, %dx
        lodsb
        jmp     2b
3:      mov     $6, %cl                 # KB into paragraphs
        shl     %cl, %dx
        cmp     $program_paragraphs, %dx
        jae     4f
        mov     $program_paragraphs, %dx
4:      push    %dx
        mov     0x2c, %es
        mov     $0x49, %ah
        int     $0x21
        pop     %dx
        mov     $0x3100, %ax
        int     $0x21

        .set    program_paragraphs, (. - _start + 0x100 + 15) >> 4
