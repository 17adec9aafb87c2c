# ZWRUN.COM: runs one program the way COMMAND.COM would and records how it ended.
#   ZWRUN OUTDIR
# OUTDIR is a prefix such as "Y:\"; the file OUTDIR JOB.BIN names the program and its tail.
# Right after the child ends, the 4000 bytes at B800:0000 go to OUTDIR SCREEN.BIN (before
# anything else can print), then OUTDIR STATUS.BIN gets eleven bytes: 'X', exit code,
# termination type (int 21h/4Dh AL, AH), or 'F' and the error number when the job could not
# be read or the program not started; then the position of stdin as a word (how many key
# bytes of a redirected key file the program took); then the six bytes the program left at
# 0040:00F0, its stack record ('Z', 'S', deepest use, stack size; zeros when it left none).
# A program leaves the record only when asked: while it runs, an int 2Fh filter of the
# runner's answers its question DA00h with AL = FFh and BX = 'Z', 'S'.
# The child inherits stdin, so a redirected key file reaches it.
#
# Built with QEMU defined (ZWQRUN.COM) it is the runner on a real DOS in QEMU, and it talks to
# the host over COM1 (a socket on the host), one byte a message:
#   runner -> host  'R'  ready: the host may change the diskette in A: now
#                   'W'  the program waits for a key, and the BIOS buffer holds none
#                   'P'  the program asks whether a key waits, and the BIOS buffer holds none
#   host -> runner  'G'  go: the program starts (after 'R')
#                   'K' ASCII SCAN   the next key, which the runner puts into the BIOS buffer
#                   'N'  no key now, and none will come: no more questions for 'P'
#                   'C'  the diskette in A: was changed: A: is read anew, then asked again
# Before each question DOS's buffers are committed, so the disks are quiet while the host
# looks at them or changes a diskette. To a 'W' with no key left the host never answers: it
# takes the screen and ends the machine. The questions come from an int 21h filter that is
# resident while the program runs (07h, 08h, 01h, 0Bh and 4406h on handle 0); the program
# starts on a cleared screen. STATUS.BIN has three more bytes: AX of an int 21h/48h for FFFFh
# paragraphs after the program (7: the memory chain was destroyed), and the Ctrl-Break check
# the program left (int 21h/3300h's DL: 1 on, 0 off). Afterwards OUTDIR BIOS.BIN gets
# 0040:001A-00FF (the keyboard buffer and the intra-application area), the buffers are
# committed, and a write to the debug-exit port F4h ends QEMU.
        .code16
        .text
        .globl _start
_start:
        mov     $stack_top, %sp
        # A .COM program owns all memory; EXEC needs it back (int 21h/4Ah, ES = PSP).
        mov     $((image_end - _start + 0x100 + 15) >> 4), %bx
        mov     $0x4a, %ah
        int     $0x21

        mov     $0x81, %si
        call    skip_blanks
        mov     $outdir, %di
        call    copy_word
        movb    $0, (%di)

        # The job: the program's path (ASCIIZ), then its command tail as the PSP holds it
        # (count, text, CR). A file, not our own tail: the DOSBox shell would take < > | %
        # for itself, and our tail has room for 126 characters in all.
        mov     $job_name, %si
        call    make_out_path
        mov     $path, %dx
        mov     $0x3d00, %ax
        int     $0x21
        jc      no_job
        mov     %ax, %bx
        mov     $job, %dx
        mov     $job_end - job, %cx
        mov     $0x3f, %ah
        int     $0x21
        mov     $0x3e, %ah
        int     $0x21
        mov     $job, %di
        mov     $128, %cx
        xor     %al, %al
        repne scasb                     # DI -> the tail after the path's NUL
        mov     %di, param_tail
        jmp     start_child
no_job:
        jmp     exec_failed             # AX: why the job file did not open

start_child:
.ifdef QEMU
        mov     $0x3fa, %dx             # COM1's FIFO on, emptied
        mov     $0x07, %al
        out     %al, %dx
1:      mov     $'R', %al               # the host's 'G': A: is what the run needs now
        call    line_put
        call    line_get
        cmp     $'G', %al
        jne     1b
        call    forget_diskette
        mov     $0x0003, %ax            # text mode 3: a cleared screen, cursor home
        int     $0x10
        mov     $0x3521, %ax            # the key filter, for the program's run only
        int     $0x21
        mov     %bx, old21
        mov     %es, old21 + 2
        mov     $filter, %dx
        mov     $0x2521, %ax
        int     $0x21
        mov     %cs, %ax
        mov     %ax, %es
.endif
        mov     $0x352f, %ax            # the record's answer, for the program's run only
        int     $0x21
        mov     %bx, old2f
        mov     %es, old2f + 2
        mov     $record_filter, %dx
        mov     $0x252f, %ax
        int     $0x21
        mov     %cs, %ax
        mov     %ax, %es
        # No record from an earlier program may pass for the child's.
        push    %es
        mov     $0x40, %ax
        mov     %ax, %es
        xor     %ax, %ax
        mov     %ax, %es:0xf0
        pop     %es
        mov     %cs, %ax
        mov     %ax, param_tail_seg
        mov     %ax, param_fcb1_seg
        mov     %ax, param_fcb2_seg
        mov     %sp, saved_sp
        mov     $job, %dx
        mov     $param_block, %bx
        mov     $0x4b00, %ax
        int     $0x21
        cli
        mov     %cs, %bx
        mov     %bx, %ss
        mov     %cs:saved_sp, %sp
        sti
        mov     %bx, %ds
        mov     %bx, %es
        pushf
        push    %ax
.ifdef QEMU
        push    %ds
        lds     old21, %dx
        mov     $0x2521, %ax
        int     $0x21
        pop     %ds
.endif
        push    %ds
        lds     old2f, %dx
        mov     $0x252f, %ax
        int     $0x21
        pop     %ds
        pop     %ax
        popf
        jc      exec_failed
        mov     $0x4d, %ah
        int     $0x21
        movb    $'X', status
        jmp     record
exec_failed:
        movb    $'F', status
record:
        mov     %ax, status + 1
        mov     $0x4201, %ax            # where stdin stands now
        xor     %bx, %bx
        xor     %cx, %cx
        xor     %dx, %dx
        int     $0x21
        jnc     1f
        xor     %ax, %ax
1:      mov     %ax, status + 3
        push    %ds
        mov     $0x40, %ax
        mov     %ax, %ds
        mov     $0xf0, %si
        mov     $status + 5, %di
        mov     $6, %cx
        cld
        rep movsb
        pop     %ds
.ifdef QEMU
        # A walk of the memory chain: 8 (not enough memory) when it is whole, 7 when the
        # program left it destroyed.
        mov     $0x48, %ah
        mov     $0xffff, %bx
        int     $0x21
        mov     %ax, status + 11
        mov     $0x3300, %ax            # the Ctrl-Break check the program left: DL
        int     $0x21
        mov     %dl, status + 13
.endif

        # The screen first: nothing may print before it is taken.
        mov     $screen_name, %si
        call    make_out_path
        mov     $0xb800, %bx
        xor     %dx, %dx
        mov     $4000, %cx
        call    write_file
        mov     $status_name, %si
        call    make_out_path
        mov     %cs, %bx
        mov     $status, %dx
        mov     $status_end - status, %cx
        call    write_file
.ifdef QEMU
        mov     $bios_name, %si
        call    make_out_path
        mov     $0x40, %bx
        mov     $0x1a, %dx
        mov     $0x100 - 0x1a, %cx
        call    write_file
        mov     $0x0d, %ah              # disk reset: every buffer reaches the diskette
        int     $0x21
        xor     %al, %al
        out     %al, $0xf4
1:      jmp     1b                      # QEMU has ended here
.endif
        mov     $0x4c00, %ax
        int     $0x21

# The int 2Fh filter while the program runs: the answer to the program's question whether
# a runner wants its stack record; every other call goes on as before.
record_filter:
        cmp     $0xda00, %ax
        jne     1f
        mov     $0xff, %al
        mov     $0x535a, %bx
        iret
1:      ljmp    *%cs:old2f
old2f:          .long 0

.ifdef QEMU
# The int 21h filter while the program runs: a question to the host before a key read or a
# key check that the BIOS buffer cannot answer. Every register but the call's own comes back
# as it was; the call itself goes on to DOS.
filter:
        cmp     $0x07, %ah
        je      read_key
        cmp     $0x08, %ah
        je      read_key
        cmp     $0x01, %ah
        je      read_key
        cmp     $0x0b, %ah
        je      check_key
        cmp     $0x4406, %ax
        jne     pass
        test    %bx, %bx
        jz      check_key
pass:   ljmp    *%cs:old21

        .include "host_line.inc"
.endif

# SI -> first non-blank of the tail.
skip_blanks:
        cmpb    $' ', (%si)
        je      1f
        cmpb    $0x09, (%si)
        jne     2f
1:      inc     %si
        jmp     skip_blanks
2:      ret

# Copies one blank-delimited word from SI to DI (both advanced).
copy_word:
        mov     (%si), %al
        cmp     $' ', %al
        je      1f
        cmp     $0x09, %al
        je      1f
        cmp     $0x0d, %al
        je      1f
        movsb
        jmp     copy_word
1:      ret

# path = outdir + the ASCIIZ name at SI.
make_out_path:
        push    %si
        mov     $outdir, %si
        mov     $path, %di
1:      lodsb
        test    %al, %al
        jz      2f
        stosb
        jmp     1b
2:      pop     %si
3:      lodsb
        stosb
        test    %al, %al
        jnz     3b
        ret

# Creates `path` and writes CX bytes from BX:DX into it.
write_file:
        push    %cx
        push    %dx
        push    %bx
        mov     $path, %dx
        xor     %cx, %cx
        mov     $0x3c, %ah
        int     $0x21
        pop     %bx
        pop     %dx
        pop     %cx
        jc      1f
        push    %ax
        mov     %ax, %di
        push    %ds
        mov     %bx, %ds
        mov     %di, %bx
        mov     $0x40, %ah
        int     $0x21
        pop     %ds
        pop     %bx
        mov     $0x3e, %ah
        int     $0x21
1:      ret

job_name:       .asciz "JOB.BIN"
screen_name:    .asciz "SCREEN.BIN"
status_name:    .asciz "STATUS.BIN"
.ifdef QEMU
bios_name:      .asciz "BIOS.BIN"
.endif
param_block:
        .word   0                       # environment: the parent's
param_tail:     .word 0
param_tail_seg: .word 0
        .word   blank_fcb
param_fcb1_seg: .word 0
        .word   blank_fcb
param_fcb2_seg: .word 0
blank_fcb:      .byte 0
        .ascii  "           "
        .space  24
saved_sp:       .word 0
status:         .space 11
.ifdef QEMU
        .space  2                       # int 21h/48h's AX after the program
        .space  1                       # int 21h/3300h's DL after the program
.endif
status_end:
outdir:         .space 64
path:           .space 80
job:            .space 128 + 128
job_end:
        .space  512
stack_top:
image_end:
