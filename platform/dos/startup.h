// What the startup code (startup.S, exec.S) gives the C++ side.
#pragma once

#include <stdint.h>

extern "C" {

// Segment of the program's PSP, stored by the startup before the constructors run.
extern uint16_t zw_psp_segment;

// The program's own entry, called once the startup is done; each executable defines it.
void zw_dos_main();

// Leaves the stack record, puts the hooked interrupt vectors back and ends the program with
// int 21h/4Ch.
[[noreturn]] void zw_terminate(uint8_t status);

// The int 23h and 24h handlers found at the start put back for a child, and ours taken again.
void zw_hand_back_vectors();
void zw_take_vectors();

// int 21h/4B00h with the stack saved around it; AX in the low word, carry in bit 16.
uint32_t zw_exec(const char* program, const void* parameterBlock);

// The int 23h handler ignores Ctrl-C and Ctrl-Break while the count these raise and lower
// is above 0.
void zw_enter_unbreakable();
void zw_leave_unbreakable();

// The stack record at 0040:00F0 (the BIOS's inter-application area), for the test runners:
// 'Z', 'S', the deepest use of the stack in bytes (a word), the stack's size (a word). The
// startup fills the stack with a pattern; the deepest use is where the pattern ends.
void zw_record_stack_use();
}
