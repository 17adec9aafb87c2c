// One inline wrapper per BIOS and multiplex service (int 10h, 13h, 2Fh), its register
// contract written beside it.
#pragma once

#include <stdint.h>

#include "platform/dos/dos_result.h"

namespace zw::dos {

// int 13h/00h: DL drive; resets the disk system before a retry.
inline void BiosResetDisk(uint8_t drive) {
    uint16_t ax = 0x0000;
    asm volatile("int $0x13" : "+a"(ax) : "d"(static_cast<uint16_t>(drive)) : "cc");
}

// int 13h/02h read, 03h write: AL = 1 sector, CH cylinder bits 0-7, CL sector | cylinder
// bits 8-9 << 6, DH head, DL drive, ES:BX buffer -> AH status; carry set on failure.
inline DosResult BiosTransferSector(uint8_t function, uint8_t drive, uint16_t cylinder,
                                    uint8_t head, uint8_t sector, void* buffer) {
    uint16_t ax = static_cast<uint16_t>(function << 8 | 1);
    const uint16_t cx = static_cast<uint16_t>((cylinder & 0xFF) << 8 |
                                              (cylinder >> 8 & 3) << 6 | (sector & 0x3F));
    const uint16_t dx = static_cast<uint16_t>(head << 8 | drive);
    bool carry;
    asm volatile("int $0x13"
                 : "+a"(ax), "=@ccc"(carry)
                 : "b"(buffer), "c"(cx), "d"(dx)
                 : "memory");
    return ToResult(carry, ax);
}

// Some video BIOSes change BP, SI and DI; BP is saved by hand because it may be the frame
// pointer.

// int 10h/01h: CX cursor shape (CH start line, CL end line; 2000h hides it), AL the current
// video mode: some 386 BIOSes lock the machine up when AL is anything else.
inline void BiosSetCursorShape(uint16_t cx, uint8_t videoMode) {
    uint16_t ax = static_cast<uint16_t>(0x0100 | videoMode);
    asm volatile("pushl %%ebp\n\tint $0x10\n\tpopl %%ebp" : "+a"(ax) : "c"(cx) : "si", "di");
}

// int 10h/02h: BH page 0, DH row, DL column.
inline void BiosSetCursorPosition(uint8_t column, uint8_t row) {
    uint16_t ax = 0x0200;
    asm volatile("pushl %%ebp\n\tint $0x10\n\tpopl %%ebp"
                 : "+a"(ax)
                 : "b"(static_cast<uint16_t>(0)), "d"(static_cast<uint16_t>(row << 8 | column))
                 : "si", "di");
}

// int 10h/1A00h: -> AL 1Ah when supported, BL active and BH alternate display.
inline Regs BiosGetDisplayCombination() {
    Regs r{0x1A00, 0, 0, 0};
    asm volatile("pushl %%ebp\n\tint $0x10\n\tpopl %%ebp" : "+a"(r.ax), "+b"(r.bx) : : "si", "di");
    return r;
}

// int 2Fh: AX, BX, CX, DX in and out (4A10h disk cache check, 1500h CD-ROM drives).
inline Regs Multiplex(Regs r) {
    asm volatile("pushl %%ebp\n\tint $0x2f\n\tpopl %%ebp" : "+a"(r.ax), "+b"(r.bx), "+c"(r.cx), "+d"(r.dx) : : "memory", "si", "di");
    return r;
}

}  // namespace zw::dos
