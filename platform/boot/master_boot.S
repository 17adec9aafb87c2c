# The master boot record's code on the hard disks we write: it moves itself out of the way,
# finds the active partition in its table, reads that partition's first sector to 0000:7C00
# by the cylinder, head and sector the entry gives and starts it with the drive in DL and
# DS:SI at the entry. Without an active partition, or when the sector cannot be read or is
# no boot sector, it says so, waits for a key and boots again.
#
# The build takes the code (bytes 0 up to the partition table at 1BEh); the table and 55AAh
# are the disk's own.
        .code16
        .text
        .globl _start

        .set BASE, 0x7c00               # where the BIOS puts us, and the partition's sector
        .set LOW, 0x0600                # where we run meanwhile (this image's origin)
        .set TABLE, LOW + 0x1be
        .set TRIES, 5

_start:
        cli
        xor     %ax, %ax
        mov     %ax, %ss
        mov     $BASE, %sp
        mov     %ax, %ds
        mov     %ax, %es
        sti
        cld
        mov     $BASE, %si
        mov     $LOW, %di
        mov     $256, %cx
        rep movsw
        ljmp    $0, $moved
moved:
        mov     $TABLE, %si
        mov     $4, %cx
1:      cmpb    $0x80, (%si)
        je      active
        add     $16, %si
        loop    1b
        jmp     fail

active:
        mov     $TRIES, %di
1:      mov     1(%si), %dh             # head
        mov     2(%si), %cx             # sector and cylinder
        mov     $BASE, %bx
        mov     $0x0201, %ax
        int     $0x13
        jnc     2f
        xor     %ax, %ax
        int     $0x13
        dec     %di
        jnz     1b
        jmp     fail
2:      cmpw    $0xaa55, BASE + 510
        jne     fail
        ljmp    $0, $BASE

fail:
        mov     $message, %si
1:      lodsb
        test    %al, %al
        jz      2f
        mov     $0x0e, %ah
        xor     %bx, %bx
        int     $0x10
        jmp     1b
2:      xor     %ax, %ax
        int     $0x16
        int     $0x19

message:
        .asciz  "\r\nFestplatte nicht startbar"
