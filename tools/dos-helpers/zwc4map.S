# ZWC4MAP.COM: resident int 21h filter for a DOS that refuses byte C4h in file names.
# Names given to the file and directory functions are copied into a private buffer with C4h
# replaced by a byte that DOS accepts; the caller's memory is never changed. Find results
# (the DTA name after 4Eh/4Fh) and the current directory (47h) are mapped back, so the
# program sees its own names.
        .code16
        .include "resident.inc"
        .text
        .globl _start
        .set    MAPPED, STAND_IN        # the stand-in byte, given at assembly time
_start:
        jmp     install

old21:  .long   0
name1:  .space  128
name2:  .space  128

handler:
        sti                             # callers run with interrupts on; keep it so
        cmp     $0x4e, %ah
        je      find
        cmp     $0x4f, %ah
        je      find
        cmp     $0x47, %ah
        je      curdir
        cmp     $0x56, %ah
        je      rename
        cmp     $0x6c, %ah
        je      extopen
        push    %di
        mov     $dx_functions, %di
1:      cmpb    $0, %cs:(%di)
        je      2f
        cmp     %cs:(%di), %ah
        je      3f
        inc     %di
        jmp     1b
2:      pop     %di
        ljmp    *%cs:old21
3:      pop     %di
# Functions with a name at DS:DX.
        push    %ds
        push    %dx
        call    redirect_dx_name
        pushf
        lcall   *%cs:old21
        pop     %dx
        pop     %ds
        lret    $2

# 4Eh/4Fh: the pattern at DS:DX (4Eh only), then the found name mapped back in the DTA.
find:
        push    %ds
        push    %dx
        cmp     $0x4f, %ah
        je      1f
        call    redirect_dx_name
1:      pushf
        lcall   *%cs:old21
        pop     %dx
        pop     %ds
        jc      9f
        push    %ax
        push    %bx
        push    %es
        push    %cx
        mov     $0x2f, %ah
        pushf
        lcall   *%cs:old21
        add     $0x1e, %bx
        mov     $13, %cx
2:      cmpb    $0, %es:(%bx)
        je      4f
        cmpb    $MAPPED, %es:(%bx)
        jne     3f
        movb    $0xc4, %es:(%bx)
3:      inc     %bx
        loop    2b
4:
        pop     %cx
        pop     %es
        pop     %bx
        pop     %ax
        clc
9:      lret    $2

# 47h: the directory written to DS:SI (64 bytes) is mapped back.
curdir:
        pushf
        lcall   *%cs:old21
        jc      9f
        push    %si
        push    %cx
        mov     $64, %cx
2:      cmpb    $0, (%si)
        je      4f
        cmpb    $MAPPED, (%si)
        jne     3f
        movb    $0xc4, (%si)
3:      inc     %si
        loop    2b
4:
        pop     %cx
        pop     %si
        clc
9:      lret    $2

# 56h: DS:DX old name, ES:DI new name.
rename:
        push    %ds
        push    %dx
        push    %es
        push    %di
        push    %si
        push    %es
        push    %di
        mov     %dx, %si
        mov     $name1, %di
        call    map_name
        pop     %si
        pop     %ds
        mov     $name2, %di
        call    map_name
        pop     %si
        mov     %cs, %dx
        mov     %dx, %ds
        mov     %dx, %es
        mov     $name1, %dx
        mov     $name2, %di
        pushf
        lcall   *%cs:old21
        pop     %di
        pop     %es
        pop     %dx
        pop     %ds
        lret    $2

# 6Ch: name at DS:SI.
extopen:
        push    %ds
        push    %si
        push    %di
        push    %es
        mov     $name1, %di
        call    map_name
        pop     %es
        pop     %di
        mov     %cs, %si
        mov     %si, %ds
        mov     $name1, %si
        pushf
        lcall   *%cs:old21
        pop     %si
        pop     %ds
        lret    $2

# Maps the name at DS:DX into CS:name1 and points DS:DX there; SI, DI and ES are kept.
redirect_dx_name:
        push    %si
        push    %di
        push    %es
        mov     %dx, %si
        mov     $name1, %di
        call    map_name
        pop     %es
        pop     %di
        pop     %si
        mov     %cs, %dx
        mov     %dx, %ds
        mov     $name1, %dx
        ret

# Copies the ASCIIZ name at DS:SI to CS:DI (at most 127 bytes), C4h replaced. The stand-in
# byte itself becomes '|', which DOS refuses in every name: a program's own name with the
# stand-in would otherwise be the same host file as its twin with C4h. Uses ES, AX.
map_name:
        push    %ax
        push    %cx
        mov     %cs, %ax
        mov     %ax, %es
        mov     $127, %cx
1:      lodsb
        cmp     $MAPPED, %al
        jne     4f
        mov     $'|', %al
        jmp     2f
4:      cmp     $0xc4, %al
        jne     2f
        mov     $MAPPED, %al
2:      stosb
        test    %al, %al
        jz      3f
        loop    1b
        movb    $0, %es:(%di)
3:      pop     %cx
        pop     %ax
        ret

# create/remove/change directory, create, open, delete, attributes, create new, EXEC
dx_functions:   .byte 0x39, 0x3a, 0x3b, 0x3c, 0x3d, 0x41, 0x43, 0x5b, 0x4b, 0
resident_end:

install:
        stay_resident
