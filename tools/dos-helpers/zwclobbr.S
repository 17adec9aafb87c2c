# ZWCLOBBR.COM: resident filter on int 10h, 13h, 21h and 2Fh that changes, after each call
# of the program under test, every register the call does not return, as real BIOSes and
# resident programs may: BX, CX, DX, ES where the function returns nothing in them, SI, DI
# and BP always, and the upper halves of all eight 32-bit registers. AX and the flags are
# the call's own. A program that relies on anything else shows it in DOSBox too.
# The runner is the first program to call int 21h after the installation; its calls, and
# any made while its PSP is the current one, pass untouched, as do EXEC and the ends
# (4Bh, 4Ch, 31h, which return through other paths).
        .code16
        .text
        .globl _start
_start:
        jmp     install

old10:  .long   0
old13:  .long   0
old21:  .long   0
old2f:  .long   0
runner_psp:     .word 0
function:       .word 0                 # AX of the call in progress
table:          .word 0                 # the interrupt's table of kept registers
saved_esp:      .long 0

# For each interrupt, the AH values whose call returns BX, CX, DX, ES; lists end with FFh.
keeps21_bx:     .byte 0x30, 0x35, 0x36, 0x48, 0x62, 0x2f, 0xff
keeps21_cx:     .byte 0x30, 0x36, 0x43, 0xff
keeps21_dx:     .byte 0x33, 0x36, 0x42, 0x44, 0xff
keeps21_es:     .byte 0x35, 0x2f, 0xff
keeps10_bx:     .byte 0x1a, 0xff
none:           .byte 0xff
all:            .byte 0xff                      # marker: the register is always returned

tables:
t21:    .word keeps21_bx, keeps21_cx, keeps21_dx, keeps21_es
t10:    .word keeps10_bx, none, none, none
t13:    .word none, none, none, none
t2f:    .word all, all, all, none               # 1500h and 4A10h answer in AX to DX

        .macro  filter name, old, tbl
\name:
        sti
        cmp     $0x4b, %ah
        je      9f
        cmp     $0x4c, %ah
        je      9f
        cmp     $0x31, %ah
        je      9f
        call    under_test
        jne     9f
        mov     %ax, %cs:function
        movw    $\tbl, %cs:table
        pushf
        lcall   *%cs:\old
        pushf
        call    clobber
        popf
        lret    $2
9:      ljmp    *%cs:\old
        .endm

        filter  handler10, old10, t10
        filter  handler13, old13, t13
        filter  handler21, old21, t21
        filter  handler2f, old2f, t2f

# ZF set when the call comes from the program under test. The first caller's PSP is the
# runner's.
under_test:
        push    %ax
        push    %bx
        mov     $0x62, %ah
        pushf
        lcall   *%cs:old21
        cmpw    $0, %cs:runner_psp
        jne     1f
        mov     %bx, %cs:runner_psp
1:      cmp     %cs:runner_psp, %bx
        je      2f                      # the runner: ZF set, turn it round
        xor     %ax, %ax                # ZF set: under test
        jmp     3f
2:      or      $1, %ax                 # ZF clear
3:      pop     %bx
        pop     %ax
        ret

# ZF set when the list at CS:SI holds AH of the call (or is the always-returned marker).
kept:
        cmp     $all, %si
        je      2f
        push    %ax
        mov     %cs:function + 1, %ah
1:      mov     %cs:(%si), %al
        cmp     $0xff, %al
        je      3f
        cmp     %ah, %al
        je      4f
        inc     %si
        jmp     1b
3:      or      $1, %al                 # not found: ZF clear
4:      pop     %ax
2:      ret

clobber:
        mov     %cs:table, %si
        push    %si
        mov     %cs:(%si), %si
        call    kept
        je      1f
        mov     $0xb0b0, %bx
1:      pop     %si
        push    %si
        mov     %cs:2(%si), %si
        call    kept
        je      1f
        mov     $0xc0c0, %cx
1:      pop     %si
        push    %si
        mov     %cs:4(%si), %si
        call    kept
        je      1f
        mov     $0xd0d0, %dx
1:      pop     %si
        mov     %cs:6(%si), %si
        call    kept
        je      1f
        mov     $0xe0e0, %si
        mov     %si, %es
1:      mov     $0x5151, %si
        mov     $0xd1d1, %di
        mov     $0xb9b9, %bp
        .irp    r, ax, bx, cx, dx, si, di, bp
        rol     $16, %e\r
        mov     $0xdead, %\r
        rol     $16, %e\r
        .endr
        movl    %esp, %cs:saved_esp
        movw    $0xdead, %cs:saved_esp + 2
        movl    %cs:saved_esp, %esp
        ret
resident_end:

        .macro  hook number, old, handler
        mov     $(0x3500 + \number), %ax
        int     $0x21
        mov     %bx, \old
        mov     %es, \old + 2
        mov     $\handler, %dx
        mov     $(0x2500 + \number), %ax
        int     $0x21
        .endm

# The environment goes first: from the hook of int 21h on, the first call counts as the
# runner's, and the 31h that ends the installation passes untouched.
install:
        mov     0x2c, %es
        mov     $0x49, %ah
        int     $0x21
        hook    0x10, old10, handler10
        hook    0x13, old13, handler13
        hook    0x2f, old2f, handler2f
        hook    0x21, old21, handler21
        mov     $((resident_end - _start + 0x100 + 15) >> 4), %dx
        mov     $0x3100, %ax
        int     $0x21
