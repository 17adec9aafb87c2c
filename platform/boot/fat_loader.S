# The boot code of every partition and diskette boot sector we write: a loader for FAT12 and
# FAT16. It finds the root-directory file whose 11-byte directory name stands at byte 1E0h of
# the sector (IO.SYS), loads the whole file at 0060:0000 and starts it there with the boot
# drive in BL. Without that file, or on a disk error, it says so, waits for a key and
# boots again.
#
# Only the jump at byte 0 and the code from byte 62 on are ours; the OEM name, the parameter
# block, the loader names and 55AAh are the sector's own (the build takes bytes 0-2 and
# 62-end of this image). Sectors of 512 bytes; int 13h reads by cylinder, head and sector
# from the block's geometry, counted from its hidden sectors.
#
# The system recognition collects some capital letters and the digit 2 from bytes 20-511 and
# looks for loader names among them; the code's own bytes must not form one
# (tests/boot_sector_codes_test.cpp), so no text here has capitals of that set.
        .code16
        .text
        .globl _start

        .set BASE, 0x7c00               # where the BIOS puts the sector
        .set HIGH, 0x2000               # the sector runs at HIGH:BASE, out of the file's way
        .set LOAD, 0x0060               # where the file goes
        .set LIMIT, HIGH + (BASE - 0x400) / 16  # no sector of the file from this segment on
        .set NAME, BASE + 0x1e0         # the file's directory name
        .set BUFFER, BASE + 0x200       # a directory sector, or two sectors of the FAT
        .set TRIES, 5                   # reads of one sector before it counts as bad

        # The parameter block, from BP = BASE.
        .set PER_CLUSTER, 0x0d          # byte
        .set RESERVED, 0x0e
        .set FATS, 0x10                 # byte
        .set ROOT_ENTRIES, 0x11
        .set PER_FAT, 0x16
        .set PER_TRACK, 0x18
        .set HEADS, 0x1a
        .set HIDDEN, 0x1c               # dword
        .set DRIVE, 0x24                # byte: the copy in memory takes the BIOS's DL
        # Our variables, below BASE; the stack starts below them.
        .set DATA, -2                   # first data sector, from the partition's start
        .set CACHED, -4                 # the first FAT sector in BUFFER
        .set FAT12, -5                  # 1: twelve bits a FAT entry, 0: sixteen

_start:
        jmp     entry
        nop
        .org    62                      # OEM name and parameter block

entry:
        cld
        xor     %ax, %ax
        mov     %ax, %ds
        mov     $HIGH, %ax
        mov     %ax, %es
        mov     $BASE, %si
        mov     %si, %di
        mov     $256, %cx
        rep movsw
        ljmp    $HIGH, $moved
moved:
        mov     %ax, %ds
        mov     $BASE, %bp
        mov     %ax, %ss                # no interrupt before the next instruction
        lea     -16(%bp), %sp
        mov     %dl, DRIVE(%bp)
        mov     %ax, CACHED(%bp)        # HIGH is no FAT sector: none read yet

        # FAT, root directory and data follow each other.
        mov     FATS(%bp), %al
        cbw
        mulw    PER_FAT(%bp)
        add     RESERVED(%bp), %ax
        mov     %ax, %si                # first root directory sector
        mov     ROOT_ENTRIES(%bp), %ax
        shr     $4, %ax                 # sixteen entries a sector
        add     %si, %ax
        mov     %ax, DATA(%bp)

        # The width of the FAT's entries: a FAT16 maps 4085 clusters or more and so takes 16
        # sectors or more, a FAT12 maps fewer and takes 12 at most.
        cmpw    $16, PER_FAT(%bp)
        setb    FAT12(%bp)

        # The root directory, a sector at a time, up to the entry of the name or its end.
        movzwl  %si, %eax
        mov     ROOT_ENTRIES(%bp), %dx
next_directory_sector:
        mov     $BUFFER, %bx
        call    read_sector
        inc     %eax
next_entry:
        cmpb    $0, (%bx)
        je      fail
        mov     $NAME, %si
        mov     %bx, %di
        mov     $11, %cx
        repe cmpsb
        je      found
        add     $32, %bx
        dec     %dx
        jz      fail
        cmp     $BUFFER + 512, %bx
        jb      next_entry
        jmp     next_directory_sector

fail:
        mov     $message, %si
        mov     $message_end - message, %cx
        call    show
        mov     $NAME, %si
        mov     $11, %cx
        call    show
        xor     %ax, %ax
        int     $0x16
        int     $0x19

# Shows CX characters from DS:SI, fewer when a zero byte comes first.
show:
        lodsb
        test    %al, %al
        jz      1f
        mov     $0x0e, %ah
        xor     %bx, %bx
        int     $0x10
        loop    show
1:      ret

message:
        .ascii  "\r\nFehler beim Urladen "
message_end:

found:
        mov     26(%bx), %ax            # first cluster
        push    $LOAD
        pop     %es
next_cluster:
        cmp     $2, %ax
        jb      fail                    # a chain that leads nowhere
        xor     %bx, %bx                # each sector at ES:0
        push    %ax
        movzwl  %ax, %eax
        sub     $2, %eax
        movzbl  PER_CLUSTER(%bp), %ecx
        mul     %ecx
        movzwl  DATA(%bp), %edx
        add     %edx, %eax
next_sector_of_cluster:
        mov     %es, %dx
        cmp     $LIMIT, %dx
        jae     fail
        call    read_sector
        inc     %eax
        add     $0x20, %dx
        mov     %dx, %es
        loop    next_sector_of_cluster
        pop     %ax
        call    next_in_chain
        cmp     $0xfff8, %ax
        jb      next_cluster

        mov     DRIVE(%bp), %bl
        ljmp    $LOAD, $0

# AX = a cluster -> AX = its entry in the FAT; FAT12's end marks come as FFF8h and above.
next_in_chain:
        push    %es
        push    %ds
        pop     %es
        movzwl  %ax, %eax
        mov     %eax, %esi
        cmpb    $0, FAT12(%bp)
        je      1f
        shr     $1, %ax                 # FAT12: three bytes for two clusters
1:      add     %esi, %eax              # FAT16: two bytes a cluster
        mov     %ax, %bx
        and     $511, %bx
        shr     $9, %eax
        add     RESERVED(%bp), %ax
        cmp     CACHED(%bp), %ax
        je      2f
        mov     %ax, CACHED(%bp)        # the entry may cross into the next sector: read two
        push    %bx
        mov     $BUFFER, %bx
        call    read_sector
        inc     %ax
        mov     $BUFFER + 512, %bx
        call    read_sector
        pop     %bx
2:      mov     BUFFER(%bx), %ax
        cmpb    $0, FAT12(%bp)
        je      4f
        shr     $1, %si                 # an odd cluster's entry is the upper 12 bits
        jnc     3f
        shr     $4, %ax
3:      and     $0x0fff, %ax
        cmp     $0x0ff8, %ax
        jb      4f
        or      $0xf000, %ax
4:      pop     %es
        ret

# Reads sector EAX, counted from the partition's start, to ES:BX. After a failed read the
# drive is reset and the read tried again.
read_sector:
        pushal
        add     HIDDEN(%bp), %eax
        xor     %edx, %edx
        movzwl  PER_TRACK(%bp), %ecx
        div     %ecx                    # EAX = track, DX = sector - 1
        mov     %dx, %cx
        inc     %cx
        xor     %dx, %dx
        divw    HEADS(%bp)              # AX = cylinder, DX = head
        mov     %dl, %dh
        mov     %al, %ch
        shl     $6, %ah
        or      %ah, %cl
        mov     DRIVE(%bp), %dl
        mov     $TRIES, %si
1:      mov     $0x0201, %ax
        int     $0x13
        jnc     2f
        xor     %ax, %ax
        int     $0x13
        dec     %si
        jnz     1b
        jmp     fail
2:      popal
        ret
