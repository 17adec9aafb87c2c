# Entry and exit of every DOS program: segments and stack, .bss cleared, the memory block
# shrunk to what the program needs, the critical-error handler, static constructors, then
# zw_dos_main(). zw_terminate() puts the hooked vectors back and ends the program.
# The MZ header has already set CS:IP = code:_start and SS:SP = data:__stack_top; DS = ES = PSP.
        .code16
        .section .text.startup_entry, "ax"
        .globl  _start
_start:
        cld
        mov     %es, %bx                # PSP segment, kept in BX until .bss is clear
        mov     %ss, %ax
        mov     %ax, %ds
        mov     %ax, %es
        movzwl  %sp, %esp               # the compiled code addresses the stack through ESP

        mov     $__bss_start, %di
        mov     $__bss_end, %cx
        sub     %di, %cx
        xor     %al, %al
        rep stosb
        mov     %bx, zw_psp_segment

        # int 21h/4Ah: ES = block (the PSP), BX = paragraphs from the PSP to the stack top.
        # Without this EXEC fails with error 8 and a child gets no memory.
        mov     %ss, %ax
        sub     %bx, %ax
        add     $__data_paragraphs, %ax
        mov     %bx, %es
        mov     %ax, %bx
        mov     $0x4a, %ah
        int     $0x21
        mov     %ds, %ax
        mov     %ax, %es

        # int 21h/3524h: ES:BX = the old critical-error handler.
        mov     $0x3524, %ax
        int     $0x21
        mov     %bx, saved_int24
        mov     %es, saved_int24 + 2
        mov     %ds, %ax
        mov     %ax, %es
        # int 21h/2524h: DS:DX = the new handler (in the code segment).
        pushw   %ds
        pushw   %cs
        popw    %ds
        mov     $critical_error_handler, %dx
        mov     $0x2524, %ax
        int     $0x21
        popw    %ds

        mov     $__init_array_start, %si
1:      cmp     $__init_array_end, %si
        jae     2f
        pushl   %esi
        calll   *(%si)
        popl    %esi
        add     $4, %si
        jmp     1b
2:
        calll   zw_dos_main
        pushl   $0
        calll   zw_terminate

# void zw_terminate(uint8_t status): the original int 24h back, then int 21h/4Ch, AL = status.
        .text
        .globl  zw_terminate
zw_terminate:
        movb    4(%esp), %cl
        pushw   %ds
        lds     saved_int24, %dx
        mov     $0x2524, %ax
        int     $0x21
        popw    %ds
        mov     %cl, %al
        mov     $0x4c, %ah
        int     $0x21

# int 24h: answer "fail" (AL = 3), so a drive that is not ready comes back to the program as
# an error code and the user never sees "Abort, Retry, Fail?". Only AL changes, as DOS wants
# (BX, CX, DX, DS, ES, SS:SP kept); no DOS call from here.
#
# Ends that bypass zw_terminate are safe too: when DOS ends the program itself (Ctrl-C with
# BREAK ON reaching int 23h, or a "fail" that DOS turns into "abort" where the error allows
# no fail), it puts back int 22h, 23h and 24h from the PSP (PSP:0Ah..15h, copied there when
# the program was loaded) before it frees our memory, so the vector never points at freed
# code. The copy at saved_int24 only serves the program's own ends.
critical_error_handler:
        mov     $3, %al
        iret

        .bss
        .balign 2
        .globl  zw_psp_segment
zw_psp_segment:
        .skip   2
saved_int24:
        .skip   4
