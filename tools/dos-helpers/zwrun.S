# ZWRUN.COM: runs one program the way COMMAND.COM would and records how it ended.
#   ZWRUN OUTDIR
# OUTDIR is a prefix such as "Y:\"; the file OUTDIR JOB.BIN names the program and its tail.
# Right after the child ends, the 4000 bytes at B800:0000 go to OUTDIR SCREEN.BIN (before
# anything else can print), then OUTDIR STATUS.BIN gets eleven bytes: 'X', exit code,
# termination type (int 21h/4Dh AL, AH), or 'F' and the error number when the job could not
# be read or the program not started; then the position of stdin as a word (how many key
# bytes of a redirected key file the program took); then the six bytes the program left at
# 0040:00F0, its stack record ('Z', 'S', deepest use, stack size; zeros when it left none).
# The child inherits stdin, so a redirected key file reaches it.
#
# Built with QEMU defined (ZWQRUN.COM) it is the runner on a real DOS in QEMU: it shows
# "ZWRUN BEREIT" and waits for a key before the EXEC, so the host can change the diskette in
# A: meanwhile; the program starts on a cleared screen. STATUS.BIN has two more bytes: AX of
# an int 21h/48h for FFFFh paragraphs after the program (7: the memory chain was destroyed).
# Afterwards OUTDIR BIOS.BIN gets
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
        mov     $ready, %dx
        mov     $0x09, %ah
        int     $0x21
        xor     %ah, %ah                # the host's key: A: is what the run needs now
        int     $0x16
        call    forget_diskette
        mov     $0x0003, %ax            # text mode 3: a cleared screen, cursor home
        int     $0x10
.endif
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

.ifdef QEMU
# The BIOS gives the kernel no change line, and A: was read during the boot a moment ago, so
# the kernel would take the new medium for the boot diskette and serve its cached directory.
# Commit and drop the buffers (0Dh), then mark A:'s parameter block "not accessed" (byte
# 18h = FFh), so the next access checks the medium and reads it anew. A "fail" answers a
# critical error meanwhile (an empty drive), not the shell's prompt.
forget_diskette:
        mov     $0x3524, %ax
        int     $0x21
        mov     %bx, old24
        mov     %es, old24 + 2
        mov     $fail24, %dx
        mov     $0x2524, %ax
        int     $0x21
        mov     $0x0d, %ah
        int     $0x21
        push    %ds
        mov     $0x32, %ah
        mov     $1, %dl
        int     $0x21
        test    %al, %al
        jnz     1f
        movb    $0xff, 0x18(%bx)
1:      pop     %ds
        push    %ds
        lds     old24, %dx
        mov     $0x2524, %ax
        int     $0x21
        pop     %ds
        mov     %cs, %ax
        mov     %ax, %es
        ret
fail24: mov     $3, %al
        iret
old24:  .long   0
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
ready:          .ascii "ZWRUN BEREIT$"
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
.endif
status_end:
outdir:         .space 64
path:           .space 80
job:            .space 128 + 128
job_end:
        .space  512
stack_top:
image_end:
