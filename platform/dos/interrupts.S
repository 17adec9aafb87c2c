# Every software interrupt the C++ side makes (int 10h, 13h, 21h, 2Fh) goes through here:
#   bool zw_int10(IntRegs*), zw_int13(IntRegs*), zw_int21(IntRegs*), zw_int2f(IntRegs*)
# load AX, BX, CX, DX, SI, DI, DS and ES from the block, make the call, store all eight back
# with the flags, and return the carry flag.
# A real BIOS, MS-DOS and the resident programs hooked in front of them may change any
# register they do not return, the upper halves of the 32-bit ones included (DOSBox never
# does, so no test can show it). So the registers the compiled code relies on across a call
# (EBX, ESI, EDI, EBP, DS, ES; EAX, ECX, EDX are the caller's to lose) are saved in full
# here, ESP is cut back to the SP the interrupt returned, and the direction flag is cleared
# again, as the compiled code assumes.
        .code16
        .include "kept_registers.inc"
        .include "stack_canary.inc"
        .text

        .set    AX_, 0
        .set    BX_, 2
        .set    CX_, 4
        .set    DX_, 6
        .set    SI_, 8
        .set    DI_, 10
        .set    DS_, 12
        .set    ES_, 14
        .set    FLAGS_, 16

        .macro  service name, number
        .globl  \name
\name:
        .if \number == 0x21
        check_stack_canary
        .endif
        keep_registers
        movl    KEPT_BYTES + 4(%esp), %ebp  # the block; (%bp) addresses SS, which is DS here
        pushl   %ebp
        movw    AX_(%bp), %ax
        movw    BX_(%bp), %bx
        movw    CX_(%bp), %cx
        movw    DX_(%bp), %dx
        movw    SI_(%bp), %si
        movw    DI_(%bp), %di
        movw    ES_(%bp), %es
        movw    DS_(%bp), %ds
        int     $\number
        movzwl  %sp, %esp
        cld
        popl    %ebp
        pushf
        movw    %ax, AX_(%bp)
        movw    %bx, BX_(%bp)
        movw    %cx, CX_(%bp)
        movw    %dx, DX_(%bp)
        movw    %si, SI_(%bp)
        movw    %di, DI_(%bp)
        movw    %ds, DS_(%bp)
        movw    %es, ES_(%bp)
        popw    FLAGS_(%bp)
        movzwl  FLAGS_(%bp), %eax
        andl    $1, %eax                # carry
        restore_registers
        retl
        .endm

        service zw_int10, 0x10
        service zw_int13, 0x13
        service zw_int21, 0x21
        service zw_int2f, 0x2f
