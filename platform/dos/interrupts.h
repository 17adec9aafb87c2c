// The register block of a software interrupt and the four services that make one
// (interrupts.S). Each call site fills what its function takes and reads what it returns;
// every other register counts as changed, and interrupts.S keeps the compiled code's own.
#pragma once

#include <stdint.h>

#include "platform/dos/dos_result.h"
#include "platform/dos/far_memory.h"

namespace zw::dos {

struct IntRegs {
    uint16_t ax, bx, cx, dx, si, di, ds, es;
    uint16_t flags;  // after the call
};
static_assert(sizeof(IntRegs) == 18);

extern "C" {
bool zw_int10(IntRegs* r);  // video BIOS
bool zw_int13(IntRegs* r);  // disk BIOS
bool zw_int21(IntRegs* r);  // MS-DOS
bool zw_int2f(IntRegs* r);  // multiplex
}

// The offset of an object in the data segment, which DS = ES = SS hold.
inline uint16_t Offset(const void* p) {
    return static_cast<uint16_t>(reinterpret_cast<uintptr_t>(p));
}

// A block with AX set, DS and ES the data segment and everything else 0.
inline IntRegs WithAx(uint16_t ax) {
    const uint16_t ds = DataSegment();
    return IntRegs{ax, 0, 0, 0, 0, 0, ds, ds, 0};
}

// int 21h: carry set -> AX error, else AX the result.
inline DosResult CallDos(IntRegs& r) {
    const bool carry = zw_int21(&r);
    return ToResult(carry, r.ax);
}

}  // namespace zw::dos
