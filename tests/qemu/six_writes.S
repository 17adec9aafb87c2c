# A diskette boot sector that writes sectors 2 to 7 of the first hard disk, one int 13h call
# each, sector k filled with the byte k - 1, then ends QEMU through the debug-exit port with
# 2Ah. The write cut's test counts those six requests.
    .code16
    .text
    .globl _start
_start:
    cli
    xor %ax, %ax
    mov %ax, %ds
    mov %ax, %es
    mov %ax, %ss
    mov $0x7c00, %sp
    sti
    cld
    mov $1, %si
next:
    mov $0x8000, %di
    mov %si, %ax
    mov $512, %cx
    rep stosb
    mov $0x0301, %ax
    mov $0x8000, %bx
    mov %si, %cx
    inc %cx
    mov $0x0080, %dx
    int $0x13
    inc %si
    cmp $7, %si
    jb next
    mov $0x2a, %al
    out %al, $0xf4
hang:
    hlt
    jmp hang
    .org 510
    .byte 0x55, 0xaa
