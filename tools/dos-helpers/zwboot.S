# ZWBOOT.COM: the resident part of a real boot on FreeDOS in QEMU, loaded by the PC's own
# CONFIG.SYS (its stand-in's line INSTALL=B:\ZWBOOT.COM), so it serves every program the
# start files run and the prompt. It talks to the host over COM1 as ZWQRUN.COM does (the
# questions of host_line.inc), one message a step:
#   runner -> host  'B' MAJOR MINOR DRIVE WHERE[4] MARK[32] LISTS[4]  the kernel is up: the
#                        version it reports, the boot drive's letter, where the resident keeps
#                        the Ctrl-Break check a program last set through int 21h/3301h (offset,
#                        segment: one byte, 1 on, 0 off, FFh none since the boot; for the
#                        host to read when a program stops without an end),
#                        the last 32 bytes of that drive's IO.SYS (the kernel stand-in's mark)
#                        and the kernel's list of lists (int 21h/52h, offset and segment: the
#                        word before it is the first memory control block, for the host's
#                        walk of the chain once the boot is up);
#                        the host answers 'G'
#                   'X' PATH NUL COUNT TAIL[COUNT]  the shell starts a program (EXEC)
#                   'E' KIND CODE[2] MEMORY[2] BREAK  it ended: KIND 'X' with its exit status,
#                        or 'F' with the error of the EXEC; AX of an int 21h/48h for FFFFh
#                        paragraphs (7: the memory chain was destroyed); the Ctrl-Break
#                        check a program last set (the byte above).
#                        The screen is as the program left it until the host answers 'G'
#                   'U'  the shell reads a key: the boot is up, at the prompt
#                   'W', 'P'  a program waits for a key or asks whether one waits
# The kernel's EXEC of the shell is not reported, only the shell's own programs; what they
# start in turn runs unseen, and where that is a command interpreter (ERSTLAUF's "/C SYS C:
# A:") it is B:\ZWSYS.EXE, which transfers the system as the simulated PC's does. While no
# program runs, a key check asks nothing (the shell looks for Ctrl-C between batch lines).
        .include "resident.inc"
        .code16
        .text
        .globl _start
_start:
        jmp     install

handler:
        cmp     $0x4b00, %ax
        je      exec
        cmp     $0x3301, %ax
        je      set_break
        cmp     $0x4c, %ah
        je      leaving
        cmp     $0x31, %ah
        je      leaving
        cmp     $0x07, %ah
        je      read_key
        cmp     $0x08, %ah
        je      read_key
        cmp     $0x01, %ah
        je      read_key
        cmp     $0x0a, %ah
        je      read_key
        cmpb    $0, %cs:depth
        je      pass
        cmp     $0x0b, %ah
        je      check_key
        cmp     $0x4406, %ax
        jne     pass
        test    %bx, %bx
        jz      check_key
pass:   ljmp    *%cs:old21

set_break:
        cmpb    $0, %cs:depth           # the shell's own setting is no program's
        je      pass
        mov     %dl, %cs:break_state
        andb    $1, %cs:break_state
        jmp     pass

# A program's end through 4Ch or 31h: its status, when it is the shell's own.
leaving:
        cmpb    $1, %cs:depth
        jne     pass
        mov     %al, %cs:exit_code
        jmp     pass

exec:
        sti
        cmpb    $0, %cs:shell_up        # the kernel starts the shell: it is no program
        jne     0f
        movb    $1, %cs:shell_up
        jmp     pass
0:      cmpb    $0, %cs:depth
        je      1f
        push    %ds                     # a program's own child; a command interpreter it
        push    %dx                     # calls is ZWSYS.EXE (its "/C SYS C: A:")
        call    names_shell
        jne     8f
        push    %cs
        pop     %ds
        mov     $zwsys, %dx
8:      incb    %cs:depth
        pushf
        lcall   *%cs:old21
        decb    %cs:depth
        pop     %dx
        pop     %ds
        lret    $2
1:      pusha
        push    %ds
        push    %es
        mov     $'X', %al
        call    line_put
        mov     %dx, %si                # DS:SI: the path
2:      lodsb
        call    line_put
        test    %al, %al
        jnz     2b
        lds     %es:2(%bx), %si         # the tail: count, text
        lodsb
        call    line_put
        mov     %al, %cl
        xor     %ch, %ch
        jcxz    4f
3:      lodsb
        call    line_put
        loop    3b
4:      pop     %es
        pop     %ds
        popa
        movb    $1, %cs:depth
        movb    $0, %cs:keys_done       # a new program asks anew
        movb    $0, %cs:exit_code
        movb    $'W', %cs:read_question
        pushf
        lcall   *%cs:old21
        pushf
        pusha
        push    %ds
        push    %es
        mov     %cs, %bx                # the flags are still the EXEC's
        mov     %bx, %ds
        movb    $0, depth
        movb    $'U', read_question
        movb    $'X', ended
        jnc     5f
        movb    $'F', ended
        mov     %ax, ended + 1
        jmp     7f
5:      mov     exit_code, %al
        xor     %ah, %ah
        mov     %ax, ended + 1
7:
        mov     $0x48, %ah
        mov     $0xffff, %bx
        int     $0x21
        mov     %ax, ended + 3
        mov     break_state, %al
        mov     %al, ended + 5
        mov     $'E', %al
        call    line_put
        mov     $ended, %si
        mov     $6, %cx
6:      lodsb
        call    line_put
        loop    6b
        call    await_go
        pop     %es
        pop     %ds
        popa
        popf
        lret    $2

# ZF set when the ASCIIZ path at DS:DX ends in COMMAND.COM.
names_shell:
        push    %ax
        push    %cx
        push    %si
        push    %di
        push    %es
        cld
        mov     %dx, %si
1:      lodsb
        test    %al, %al
        jnz     1b
        sub     $12, %si                # the last eleven characters before the NUL
        cmp     %dx, %si
        jb      2f
        push    %cs
        pop     %es
        mov     $shell_name, %di
        mov     $11, %cx
        repe cmpsb
        jmp     3f
2:      test    %sp, %sp                # too short: ZF clear
3:      pop     %es
        pop     %di
        pop     %si
        pop     %cx
        pop     %ax
        ret
shell_name:     .ascii "COMMAND.COM"
zwsys:          .asciz "B:\\ZWSYS.EXE"

await_go:
1:      call    line_get
        cmp     $'G', %al
        jne     1b
        ret

shell_up:       .byte 0
depth:          .byte 0
break_state:    .byte 0xff          # what a program last set: 1 on, 0 off, FFh none yet
exit_code:      .byte 0
ended:          .space 6

        .include "host_line.inc"
resident_end:

install:
        mov     $0x3fa, %dx             # COM1's FIFO on, emptied
        mov     $0x07, %al
        out     %al, %dx
        movb    $'U', read_question
        mov     $0x30, %ah
        int     $0x21
        mov     %ax, version
        mov     $0x3305, %ax
        int     $0x21
        add     $'A' - 1, %dl
        mov     %dl, io_sys
        mov     %dl, drive
        mov     %cs, where + 2
        mov     $io_sys, %dx            # the mark: the last 32 bytes of IO.SYS
        mov     $0x3d00, %ax
        int     $0x21
        jc      1f
        mov     %ax, %bx
        mov     $0xffff, %cx
        mov     $-32, %dx
        mov     $0x4202, %ax
        int     $0x21
        mov     $mark, %dx
        mov     $32, %cx
        mov     $0x3f, %ah
        int     $0x21
        mov     $0x3e, %ah
        int     $0x21
1:      mov     $0x52, %ah
        int     $0x21
        mov     %bx, lists
        mov     %es, lists + 2
        mov     $'B', %al
        call    line_put
        mov     $version, %si
        mov     $2 + 1 + 4 + 32 + 4, %cx
2:      lodsb
        call    line_put
        loop    2b
        call    await_go
        stay_resident

io_sys:         .asciz "?:\\IO.SYS"
version:        .word 0
drive:          .byte 0
where:          .word break_state, 0
mark:           .space 32
lists:          .word 0, 0
