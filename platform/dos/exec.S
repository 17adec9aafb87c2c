# uint32_t zw_exec(const char* program, const void* parameterBlock)
# int 21h/4B00h: DS:DX program name, ES:BX parameter block; carry set -> AX error.
# MS-DOS may return from EXEC with every register but CS:IP changed, so the stack (in the
# code segment) and the registers the compiled code keeps (EBX, ESI, EDI, EBP, DS, ES, in
# full on the stack) are saved around the call, and the direction flag is cleared again.
# Returns AX in the low word and the carry flag in bit 16.
        .code16
        .include "kept_registers.inc"
        .include "stack_canary.inc"
        .text
        .globl  zw_exec
zw_exec:
        check_stack_canary
        keep_registers
        movl    KEPT_BYTES + 4(%esp), %edx
        movl    KEPT_BYTES + 8(%esp), %ebx
        movl    %esp, %cs:saved_esp
        movw    %ss, %cs:saved_ss
        mov     $0x4b00, %ax
        int     $0x21
        cli
        movw    %cs:saved_ss, %ss
        movl    %cs:saved_esp, %esp
        sti
        cld
        sbbl    %edx, %edx              # carry -> all ones
        andl    $0x10000, %edx
        movzwl  %ax, %eax
        orl     %edx, %eax
        restore_registers
        retl

        .balign 4
saved_esp:
        .long   0
saved_ss:
        .word   0
