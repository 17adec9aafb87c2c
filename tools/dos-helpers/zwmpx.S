# ZWMPX.COM: resident int 2Fh answers for the disk cache and CD-ROM checks, as the PC's
# settings give them.
#   ZWMPX CFN   C: 'S' = a disk cache answers 4A10h (AX = BABEh), '-' = none;
#               F: first CD-ROM letter or '-'; N: number of CD-ROM drives, one digit.
# 1500h is answered always (BX = count, CX = first drive when there is one), so the
# answer does not depend on what the DOS itself has for it.
        .code16
        .text
        .globl _start
_start:
        jmp     install

old2f:  .long   0
cache:  .byte   0
cd_count: .word 0
cd_first: .word 0

handler:
        cmp     $0x1500, %ax
        jne     1f
        mov     %cs:cd_count, %bx
        test    %bx, %bx
        jz      2f
        mov     %cs:cd_first, %cx
2:      iret
1:      cmp     $0x4a10, %ax
        jne     3f
        test    %bx, %bx
        jnz     3f
        cmpb    $0, %cs:cache
        je      3f
        mov     $0xbabe, %ax
        iret
3:      ljmp    *%cs:old2f
resident_end:

install:
        mov     $0x82, %si              # the three setting bytes after the blank
        cmpb    $'S', (%si)
        jne     1f
        movb    $1, cache
1:      movb    1(%si), %al
        cmp     $'-', %al
        je      2f
        and     $0xdf, %al
        sub     $'A', %al
        cbw
        mov     %ax, cd_first
2:      movb    2(%si), %al
        sub     $'0', %al
        cbw
        cmp     $9, %ax
        jbe     3f
        xor     %ax, %ax
3:      mov     %ax, cd_count

        mov     $0x352f, %ax
        int     $0x21
        mov     %bx, old2f
        mov     %es, old2f + 2
        mov     $handler, %dx
        mov     $0x252f, %ax
        int     $0x21
        mov     $((resident_end - _start + 0x100 + 15) >> 4), %dx
        mov     $0x3100, %ax
        int     $0x21
