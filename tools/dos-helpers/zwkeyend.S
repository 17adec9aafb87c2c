# ZWKEYEND.COM: resident int 21h filter that ends a program waiting for a key that a
# redirected key file no longer has. DOSBox's int 21h/07h returns stale bytes at the end of
# such a file instead of waiting, so a run whose keys ran out would go on with keys nobody
# gave. When 07h is asked for while standard input is a file (4400h: DX bit 7 clear) that is
# used up (4406h: AL = 00h), the program ends through int 21h/4Ch with status 255 instead,
# which the runner reports as "keys ran out". From the console, 07h is passed on untouched.
        .code16
        .include "resident.inc"
        .text
        .globl _start
_start:
        jmp     install

old21:  .long   0

handler:
        sti                             # callers run with interrupts on; keep it so
        cmp     $0x07, %ah
        je      1f
        ljmp    *%cs:old21
1:      push    %ax
        push    %bx
        push    %dx
        mov     $0x4400, %ax            # BX = 0: standard input
        xor     %bx, %bx
        pushf
        lcall   *%cs:old21
        test    $0x80, %dl
        jnz     2f                      # a device: the console waits for a key
        mov     $0x4406, %ax
        xor     %bx, %bx
        pushf
        lcall   *%cs:old21
        test    %al, %al
        jnz     2f
        mov     $0x4cff, %ax            # used up: end the program that asked
        pushf
        lcall   *%cs:old21
2:      pop     %dx
        pop     %bx
        pop     %ax
        ljmp    *%cs:old21
resident_end:

install:
        stay_resident
