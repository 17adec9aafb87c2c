# C4PROBE.COM: file work on names with byte C4h, as the boot-sector files need it. Ends with
# status 0 when every step worked, else with the number of the first step that failed.
# Step 8 checks the DOSBox name filter and runs only with a command tail (" FILTER"): a real
# DOS has no filter, and FFh is an ordinary name byte there.
        .code16
        .text
        .globl _start
_start:
        mov     0x80, %al               # the tail's length, before a search's DTA covers it
        mov     %al, filter
        movb    $1, step                # 1: an exact search finds BOOT-DOS.───, named so
        mov     $boot_dos, %dx
        mov     $0x27, %cx
        mov     $0x4e, %ah
        int     $0x21
        jc      fail
        mov     $0x80 + 0x1e, %si
        mov     $boot_dos_name, %di
        call    same
        jne     fail

        incb    step                    # 2: it opens and reads 512 bytes
        mov     $boot_dos, %dx
        mov     $0x3d00, %ax
        int     $0x21
        jc      fail
        mov     %ax, %bx
        mov     $sector, %dx
        mov     $512, %cx
        mov     $0x3f, %ah
        int     $0x21
        jc      fail
        cmp     $512, %ax
        jne     fail
        mov     $0x3e, %ah
        int     $0x21

        incb    step                    # 3: rename to BOOT-W95.───
        mov     $boot_dos, %dx
        mov     $boot_w95, %di
        mov     $0x56, %ah
        int     $0x21
        jc      fail

        incb    step                    # 4: create NEU.─── with three bytes
        mov     $new_file, %dx
        xor     %cx, %cx
        mov     $0x3c, %ah
        int     $0x21
        jc      fail
        mov     %ax, %bx
        mov     $new_bytes, %dx
        mov     $3, %cx
        mov     $0x40, %ah
        int     $0x21
        jc      fail
        mov     $0x3e, %ah
        int     $0x21

        incb    step                    # 5: delete ALT.───
        mov     $old_file, %dx
        mov     $0x41, %ah
        int     $0x21
        jc      fail

        incb    step                    # 6: make A───, go in, 47h names it with C4h
        mov     $new_dir, %dx
        mov     $0x39, %ah
        int     $0x21
        jc      fail
        mov     $new_dir, %dx
        mov     $0x3b, %ah
        int     $0x21
        jc      fail
        mov     $0x47, %ah
        xor     %dl, %dl
        mov     $cwd, %si
        int     $0x21
        jc      fail
        mov     $cwd, %si
        mov     $new_dir_name, %di
        call    same
        jne     fail
        mov     $root, %dx
        mov     $0x3b, %ah
        int     $0x21

        incb    step                    # 7: the caller's names were left as they were
        mov     $boot_dos + 11, %si
        mov     $boot_dos_name, %di
        call    same
        jne     fail

        incb    step                    # 8: a name with the stand-in byte FFh itself is
        cmpb    $0, filter              #    refused, so it cannot meet its C4h twin
        je      done
        mov     $stand_in_file, %dx
        xor     %cx, %cx
        mov     $0x3c, %ah
        int     $0x21
        jnc     fail
        mov     $boot_w95_stand_in, %dx
        mov     $0x3d00, %ax
        int     $0x21
        jnc     fail

done:   movb    $0, step
fail:   mov     step, %al
        mov     $0x4c, %ah
        int     $0x21

# ZF set when the ASCIIZ strings at SI and DI are equal.
same:   lodsb
        cmp     (%di), %al
        jne     1f
        inc     %di
        test    %al, %al
        jnz     same
1:      ret

step:           .byte 0
filter:         .byte 0                 # nonzero: run the filter's own step
boot_dos:       .asciz "C:\\SYSTEME\\BOOT-DOS.\xC4\xC4\xC4"
boot_dos_name:  .asciz "BOOT-DOS.\xC4\xC4\xC4"
boot_w95:       .asciz "C:\\SYSTEME\\BOOT-W95.\xC4\xC4\xC4"
new_file:       .asciz "C:\\SYSTEME\\NEU.\xC4\xC4\xC4"
old_file:       .asciz "C:\\SYSTEME\\ALT.\xC4\xC4\xC4"
new_dir:        .asciz "C:\\A\xC4\xC4\xC4"
new_dir_name:   .asciz "A\xC4\xC4\xC4"
stand_in_file:  .asciz "C:\\SYSTEME\\NEU.\xFF\xFF\xFF"
boot_w95_stand_in: .asciz "C:\\SYSTEME\\BOOT-W95.\xFF\xFF\xFF"
root:           .asciz "C:\\"
new_bytes:      .ascii "neu"
cwd:            .space 64
sector:         .space 512
