/* Small-model layout of a ZWEIWELT program: the code segment from offset 0, then a data
   segment (constants, constructor table, data, bss, stack) that also starts at offset 0
   and loads right after the code, paragraph aligned. DS = ES = SS = the data segment.
   mzwrap turns the two load segments into an MZ .EXE. The stack size comes from the
   build (--defsym ZW_STACK_SIZE=...).
   Every section after .data loads at the same distance from its address as .data does. Left
   to itself ld rounds a section's load address up to the section's alignment, so with .data
   loading at an address that is not a multiple of 32 the load segment came out 16 bytes longer
   than __stack_top: the header's SP then lay past the block the startup keeps, and int 21h/4Ah
   wrote the next memory block's header over the stack. */
OUTPUT_FORMAT("elf32-i386")
OUTPUT_ARCH(i386)
ENTRY(_start)

PHDRS {
    code PT_LOAD;
    data PT_LOAD;
}

SECTIONS {
    .text 0 : AT(0) {
        KEEP(*(.text.startup_entry))
        *(.text .text.*)
    } :code
    zw_code_bytes = SIZEOF(.text);

    .data 0 : AT(ALIGN(SIZEOF(.text), 16)) {
        /* No object may sit at offset 0: a null pointer must never equal a real address. */
        . = 16;
        *(.rodata .rodata.*)
        . = ALIGN(4);
        __init_array_start = .;
        KEEP(*(SORT_BY_INIT_PRIORITY(.init_array.*)))
        KEEP(*(.init_array))
        __init_array_end = .;
        *(.data .data.*)
        . = ALIGN(2);
    } :data

    .bss (NOLOAD) : AT(LOADADDR(.data) + ADDR(.bss)) {
        __bss_start = .;
        *(.bss .bss.*)
        *(COMMON)
        . = ALIGN(2);
        __bss_end = .;
    } :data

    /* The stack's lowest word is the canary (startup.S): a stack that grows into it has
       overrun, and the next int 21h call or the exit ends the program. */
    .stack (NOLOAD) : AT(LOADADDR(.data) + ADDR(.stack)) {
        __stack_canary = .;
        . += 2;
        __stack_bottom = .;
        . += ZW_STACK_SIZE - 2;
        . = ALIGN(16);
        __stack_top = .;
    } :data
    __data_paragraphs = __stack_top >> 4;   /* what the startup keeps of its memory block */
    __stack_bytes = __stack_top - __stack_bottom;

    ASSERT(__stack_top < 0x10000, "the data segment is larger than 64 KiB")
    ASSERT(SIZEOF(.text) <= 0x10000, "the code segment is larger than 64 KiB")

    /DISCARD/ : {
        *(.comment) *(.note*) *(.eh_frame*) *(.fini_array*)
    }
}
