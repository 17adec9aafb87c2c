# ZWDRIVER.SYS: the stand-in for every driver a CONFIG.SYS of the PC loads (HIMEM.SYS, a
# SMARTDRV device, DBLSPACE.SYS, ...) when the PC boots for real in QEMU. A valid device
# driver that keeps nothing: a block device whose initialisation gives no units and its own
# start as the end of what stays, so the kernel links nothing and frees its memory again.
# The engine appends a tag to tell the drivers it stood in for apart; the kernel never reads
# that far.
        .code16
        .text
        .globl _start
_start:
        .word   0xffff, 0xffff          # the next driver: none
        .word   0x0000                  # a block device
        .word   strategy, interrupt
        .byte   0                       # units
        .ascii  "ZWDRIVE"
request:
        .long   0
strategy:
        mov     %bx, %cs:request
        mov     %es, %cs:request + 2
        lret
interrupt:
        push    %bx
        push    %es
        les     %cs:request, %bx
        cmpb    $0, %es:2(%bx)          # initialisation
        jne     1f
        movb    $0, %es:13(%bx)         # no units
        movw    $0, %es:14(%bx)         # nothing stays
        mov     %cs, %es:16(%bx)
1:      movw    $0x0100, %es:3(%bx)     # done
        pop     %es
        pop     %bx
        lret
