// What the startup code (startup.S, exec.S) gives the C++ side.
#pragma once

#include <stdint.h>

extern "C" {

// Segment of the program's PSP, stored by the startup before the constructors run.
extern uint16_t zw_psp_segment;

// The program's own entry, called once the startup is done; each executable defines it.
void zw_dos_main();

// Puts the hooked interrupt vectors back and ends the program with int 21h/4Ch.
[[noreturn]] void zw_terminate(uint8_t status);

// int 21h/4B00h with the stack saved around it; AX in the low word, carry in bit 16.
uint32_t zw_exec(const char* program, const void* parameterBlock);
}
