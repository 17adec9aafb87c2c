# Entry and exit of every DOS program: segments and stack, .bss cleared, the stack painted
# and its canary set, the memory block shrunk to what the program needs, the break and
# critical-error handlers, static constructors, then zw_dos_main(). zw_terminate() checks the
# canary, leaves the stack record when a test runner asks for it, puts the hooked vectors
# back and ends the program.
# The MZ header has already set CS:IP = code:_start and SS:SP = data:__stack_top; DS = ES = PSP.
# After each int 21h here only what the call returns is taken as kept (SS:SP and DS too, as
# MS-DOS keeps them); ESP's upper half is cleared before the compiled code runs.
        .code16
        .include "kept_registers.inc"
        .include "stack_canary.inc"
        .set    PAINT, 0xa5             # the stack's fill; where it ends is the deepest use
        .set    OVERRUN_STATUS, 253     # exit status of a program whose stack overran
        # int 2Fh, the test runner's question: its resident filter answers AL = FFh and
        # BX = RECORD_ANSWER; without it nothing answers and AL stays 0.
        .set    RECORD_QUERY, 0xda00
        .set    RECORD_ANSWER, 0x535a

        .section .text.startup_entry, "ax"
        .globl  _start
_start:
        cld
        mov     %es, %bx                # PSP segment, kept in BX until .bss is clear
        mov     %ss, %ax
        mov     %ax, %ds
        mov     %ax, %es

        mov     $__bss_start, %di
        mov     $__bss_end, %cx
        sub     %di, %cx
        xor     %al, %al
        rep stosb
        mov     %bx, zw_psp_segment

        mov     $__stack_bottom, %di
        mov     %sp, %cx
        sub     %di, %cx
        mov     $PAINT, %al
        rep stosb
        movw    $CANARY, __stack_canary

        # int 21h/4Ah: ES = block (the PSP), BX = paragraphs from the PSP to the stack top.
        # Without this EXEC fails with error 8 and a child gets no memory.
        mov     %ss, %ax
        sub     %bx, %ax
        add     $__data_paragraphs, %ax
        mov     %bx, %es
        mov     %ax, %bx
        mov     $0x4a, %ah
        int     $0x21

        # int 21h/35h: AL vector -> ES:BX; the handlers found are put back at the end.
        mov     $0x3523, %ax
        int     $0x21
        mov     %bx, %cs:old_int23
        mov     %es, %cs:old_int23 + 2
        mov     $0x3524, %ax
        int     $0x21
        mov     %bx, saved_int24
        mov     %es, saved_int24 + 2
        # int 21h/25h: AL vector, DS:DX the handler (in the code segment).
        pushw   %ds
        pushw   %cs
        popw    %ds
        mov     $break_handler, %dx
        mov     $0x2523, %ax
        int     $0x21
        mov     $critical_error_handler, %dx
        mov     $0x2524, %ax
        int     $0x21
        popw    %ds
        mov     %ds, %ax
        mov     %ax, %es
        movzwl  %sp, %esp               # the compiled code addresses the stack through ESP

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

        .text
# void zw_terminate(uint8_t status): the canary checked, the stack record, the original
# int 23h and 24h back, then int 21h/4Ch, AL = status.
        .globl  zw_terminate
zw_terminate:
        check_stack_canary
        calll   zw_record_stack_use
        calll   zw_hand_back_vectors
        movzwl  %sp, %esp
        movb    4(%esp), %al
        mov     $0x4c, %ah
        int     $0x21

# void zw_hand_back_vectors(), zw_take_vectors(): around an EXEC the child gets the int 23h
# and 24h the program found at its start (MS-DOS copies them into the child's PSP), so
# COMMAND.COM and SYS meet Ctrl-C and "Abort, Retry, Fail?" as they expect; afterwards the
# program's own handlers are in place again. They are called from compiled code, so they
# keep what interrupts.S keeps around a call: a resident program in front of MS-DOS may
# change any register 25h does not return, the upper half of ESP included.
        .globl  zw_hand_back_vectors
zw_hand_back_vectors:
        keep_registers
        lds     %cs:old_int23, %dx
        mov     $0x2523, %ax
        int     $0x21
        mov     %ss, %ax                # DS = SS, the data segment
        mov     %ax, %ds
        lds     saved_int24, %dx
        mov     $0x2524, %ax
        int     $0x21
        movzwl  %sp, %esp
        cld
        restore_registers
        retl

        .globl  zw_take_vectors
zw_take_vectors:
        keep_registers
        pushw   %cs
        popw    %ds
        mov     $break_handler, %dx
        mov     $0x2523, %ax
        int     $0x21
        pushw   %cs
        popw    %ds
        mov     $critical_error_handler, %dx
        mov     $0x2524, %ax
        int     $0x21
        movzwl  %sp, %esp
        cld
        restore_registers
        retl

# zw_stack_overrun: reached by a jump from the canary checks (here and before every int 21h
# call in interrupts.S and exec.S) when the stack grew into the canary. What lies below the
# stack may be damaged, so nothing of the program runs again: the stack starts afresh at its
# top, a line says what happened, and the program ends with OVERRUN_STATUS through the usual
# exit, the canary set again for it.
        .globl  zw_stack_overrun
zw_stack_overrun:
        cli
        mov     %ss, %ax
        mov     %ax, %ds
        mov     %ax, %es
        mov     $__stack_top, %sp
        sti
        movzwl  %sp, %esp
        cld
        movw    $CANARY, __stack_canary
        mov     $overrun_line, %dx
        mov     $0x09, %ah
        int     $0x21
        pushl   $OVERRUN_STATUS
        calll   zw_terminate

# void zw_record_stack_use(): 'Z', 'S', deepest use, stack size at 0040:00F0, only when the
# test runner's resident filter answers its question on int 2Fh; on any other PC the BIOS's
# inter-application area stays untouched. The fill is searched from the stack's bottom up;
# a deepest word that happens to equal the fill is missed, which understates the depth by at
# most those bytes.
        .globl  zw_record_stack_use
zw_record_stack_use:
        keep_registers
        mov     $RECORD_QUERY, %ax
        xor     %bx, %bx
        int     $0x2f
        movzwl  %sp, %esp
        cld
        cmp     $0xff, %al
        jne     2f
        cmp     $RECORD_ANSWER, %bx
        jne     2f
        mov     %ss, %ax
        mov     %ax, %ds
        mov     %ax, %es
        mov     $__stack_bottom, %di
        mov     $__stack_bytes, %cx
        mov     $PAINT, %al
        cld
        repe scasb
        je      1f                      # all of it still painted
        dec     %di
1:      mov     $__stack_top, %ax
        sub     %di, %ax
        mov     $0x40, %dx
        mov     %dx, %es
        movw    $0x535a, %es:0xf0       # 'Z', 'S'
        mov     %ax, %es:0xf2
        movw    $__stack_bytes, %es:0xf4
2:      restore_registers
        retl

# void zw_enter_unbreakable(), zw_leave_unbreakable(): the count the break handler reads.
        .globl  zw_enter_unbreakable
zw_enter_unbreakable:
        incb    %cs:unbreakable_depth
        retl

        .globl  zw_leave_unbreakable
zw_leave_unbreakable:
        cmpb    $0, %cs:unbreakable_depth
        je      1f
        decb    %cs:unbreakable_depth
1:      retl

# int 23h (Ctrl-C, Ctrl-Break): inside an unbreakable section the handler returns with IRET,
# and MS-DOS goes on with the call it was in as if no key had come; outside, the handler
# found at the start acts as before (COMMAND.COM's ends the program). Every end puts the
# old vector back: zw_terminate, and DOS itself from PSP:0Eh when it ends the program.
break_handler:
        cmpb    $0, %cs:unbreakable_depth
        je      1f
        iret
1:      ljmp    *%cs:old_int23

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

# Reached through CS by the handlers, which cannot rely on DS.
old_int23:
        .long   0
unbreakable_depth:
        .byte   0

        .section .rodata
overrun_line:
        .ascii  "\r\nStapel\x81berlauf, Programmende.\r\n$"

        .bss
        .balign 2
        .globl  zw_psp_segment
zw_psp_segment:
        .skip   2
saved_int24:
        .skip   4
