// One inline wrapper per MS-DOS service (int 21h), its register contract written beside it.
// Pointers are offsets in the data segment, which DS and ES already hold.
#pragma once

#include <stdint.h>

#include "platform/dos/dos_result.h"

namespace zw::dos {

// int 21h/19h: -> AL current drive (0 = A:).
inline uint8_t DosGetCurrentDrive() {
    uint16_t ax = 0x1900;
    asm volatile("int $0x21" : "+a"(ax));
    return static_cast<uint8_t>(ax);
}

// int 21h/0Eh: DL drive (0 = A:) -> AL number of drive letters.
inline void DosSetCurrentDrive(uint8_t drive) {
    uint16_t ax = 0x0E00;
    asm volatile("int $0x21" : "+a"(ax) : "d"(drive));
}

// int 21h/47h: DL drive (0 = current), DS:SI 64-byte buffer; carry set -> AX error.
inline DosResult DosGetCurrentDirectory(uint8_t drive, char* out) {
    uint16_t ax = 0x4700;
    bool carry;
    asm volatile("int $0x21" : "+a"(ax), "=@ccc"(carry) : "d"(drive), "S"(out) : "memory");
    return ToResult(carry, ax);
}

// int 21h/39h mkdir, 3Ah rmdir, 3Bh chdir, 41h delete: DS:DX path; carry set -> AX error.
inline DosResult DosPathCall(uint8_t function, const char* path) {
    uint16_t ax = static_cast<uint16_t>(function << 8);
    bool carry;
    asm volatile("int $0x21" : "+a"(ax), "=@ccc"(carry) : "d"(path) : "memory");
    return ToResult(carry, ax);
}

// int 21h/1Ah: DS:DX disk transfer area for find first/next.
inline void DosSetTransferArea(void* dta) {
    uint16_t ax = 0x1A00;
    asm volatile("int $0x21" : "+a"(ax) : "d"(dta) : "memory");
}

// int 21h/4Eh: DS:DX pattern, CX attribute mask; carry set -> AX error; the entry goes to
// the disk transfer area.
inline DosResult DosFindFirst(const char* pattern, uint8_t mask) {
    uint16_t ax = 0x4E00;
    bool carry;
    asm volatile("int $0x21"
                 : "+a"(ax), "=@ccc"(carry)
                 : "d"(pattern), "c"(static_cast<uint16_t>(mask))
                 : "memory");
    return ToResult(carry, ax);
}

// int 21h/4Fh: continues the search of the disk transfer area; carry set -> AX error.
inline DosResult DosFindNext() {
    uint16_t ax = 0x4F00;
    bool carry;
    asm volatile("int $0x21" : "+a"(ax), "=@ccc"(carry) : : "memory");
    return ToResult(carry, ax);
}

// int 21h/36h: DL drive (0 = current) -> AX sectors per cluster (FFFFh: invalid drive),
// BX free clusters, CX bytes per sector, DX clusters in all.
inline Regs DosGetDiskFree(uint8_t drive) {
    Regs r{0x3600, 0, 0, drive};
    asm volatile("int $0x21" : "+a"(r.ax), "=b"(r.bx), "=c"(r.cx), "+d"(r.dx));
    return r;
}

// int 21h/4300h: DS:DX path -> CX attributes; carry set -> AX error.
inline DosResult DosGetAttributes(const char* path) {
    uint16_t ax = 0x4300, cx = 0;
    bool carry;
    asm volatile("int $0x21" : "+a"(ax), "+c"(cx), "=@ccc"(carry) : "d"(path) : "memory");
    return ToResult(carry, carry ? ax : cx);
}

// int 21h/4301h: DS:DX path, CX attributes; carry set -> AX error.
inline DosResult DosSetAttributes(const char* path, uint8_t attributes) {
    uint16_t ax = 0x4301;
    bool carry;
    asm volatile("int $0x21"
                 : "+a"(ax), "=@ccc"(carry)
                 : "d"(path), "c"(static_cast<uint16_t>(attributes))
                 : "memory");
    return ToResult(carry, ax);
}

// int 21h/3Ch: DS:DX path, CX attributes -> AX handle; carry set -> AX error.
inline DosResult DosCreateFile(const char* path, uint8_t attributes) {
    uint16_t ax = 0x3C00;
    bool carry;
    asm volatile("int $0x21"
                 : "+a"(ax), "=@ccc"(carry)
                 : "d"(path), "c"(static_cast<uint16_t>(attributes))
                 : "memory");
    return ToResult(carry, ax);
}

// int 21h/3Dh: DS:DX path (a file or a character device), AL mode -> AX handle;
// carry set -> AX error.
inline DosResult DosOpenFile(const char* path, uint8_t mode) {
    uint16_t ax = static_cast<uint16_t>(0x3D00 | mode);
    bool carry;
    asm volatile("int $0x21" : "+a"(ax), "=@ccc"(carry) : "d"(path) : "memory");
    return ToResult(carry, ax);
}

// int 21h/3Fh read, 40h write: BX handle, CX count, DS:DX buffer at segment:offset
// -> AX bytes moved; carry set -> AX error.
inline DosResult DosTransfer(uint8_t function, uint16_t handle, uint16_t segment,
                             uint16_t offset, uint16_t count) {
    uint16_t ax = static_cast<uint16_t>(function << 8);
    bool carry;
    asm volatile("pushw %%ds\n\tmovw %w[seg], %%ds\n\tint $0x21\n\tpopw %%ds"
                 : "+a"(ax), "=@ccc"(carry)
                 : "b"(handle), "c"(count), "d"(offset), [seg] "S"(segment)
                 : "memory");
    return ToResult(carry, ax);
}

// int 21h/3Eh: BX handle; carry set -> AX error.
inline DosResult DosCloseFile(uint16_t handle) {
    uint16_t ax = 0x3E00;
    bool carry;
    asm volatile("int $0x21" : "+a"(ax), "=@ccc"(carry) : "b"(handle) : "memory");
    return ToResult(carry, ax);
}

// int 21h/42h: AL origin, BX handle, CX:DX offset -> DX:AX new position; carry set -> AX error.
inline DosResult DosSeekFile(uint16_t handle, uint8_t origin, int32_t offset,
                             uint32_t& position) {
    const uint32_t raw = static_cast<uint32_t>(offset);
    uint16_t ax = static_cast<uint16_t>(0x4200 | origin);
    uint16_t dx = static_cast<uint16_t>(raw);
    bool carry;
    asm volatile("int $0x21"
                 : "+a"(ax), "+d"(dx), "=@ccc"(carry)
                 : "b"(handle), "c"(static_cast<uint16_t>(raw >> 16)));
    if (!carry) position = static_cast<uint32_t>(dx) << 16 | ax;
    return ToResult(carry, ax);
}

// int 21h/56h: DS:DX old name, ES:DI new name; carry set -> AX error.
inline DosResult DosRenameFile(const char* from, const char* to) {
    uint16_t ax = 0x5600;
    bool carry;
    asm volatile("int $0x21" : "+a"(ax), "=@ccc"(carry) : "d"(from), "D"(to) : "memory");
    return ToResult(carry, ax);
}

// int 21h/48h: BX paragraphs -> AX segment; carry set -> AX error, BX largest free block.
inline DosResult DosAllocateMemory(uint16_t paragraphs, uint16_t& largest) {
    uint16_t ax = 0x4800, bx = paragraphs;
    bool carry;
    asm volatile("int $0x21" : "+a"(ax), "+b"(bx), "=@ccc"(carry));
    largest = carry ? bx : paragraphs;
    return ToResult(carry, ax);
}

// int 21h/49h: ES block segment; carry set -> AX error.
inline DosResult DosFreeMemory(uint16_t segment) {
    uint16_t ax = 0x4900;
    bool carry;
    asm volatile("pushw %%es\n\tmovw %w[seg], %%es\n\tint $0x21\n\tpopw %%es"
                 : "+a"(ax), "=@ccc"(carry)
                 : [seg] "r"(segment));
    return ToResult(carry, ax);
}

// int 21h/30h: AL = 0 -> AL major, AH minor version (BX, CX OEM and serial).
inline uint16_t DosGetVersion() {
    uint16_t ax = 0x3000;
    asm volatile("int $0x21" : "+a"(ax) : : "bx", "cx");
    return ax;
}

// int 21h/4Dh: -> AL exit status of the last child, AH how it ended.
inline uint16_t DosGetChildStatus() {
    uint16_t ax = 0x4D00;
    asm volatile("int $0x21" : "+a"(ax));
    return ax;
}

// int 21h/3300h: -> DL Ctrl-Break checking (1 = on).
inline bool DosGetCtrlBreak() {
    uint16_t ax = 0x3300, dx = 0;
    asm volatile("int $0x21" : "+a"(ax), "+d"(dx));
    return (dx & 0xFF) != 0;
}

// int 21h/3301h: DL Ctrl-Break checking (1 = on).
inline void DosSetCtrlBreak(bool on) {
    uint16_t ax = 0x3301;
    asm volatile("int $0x21" : "+a"(ax) : "d"(static_cast<uint16_t>(on ? 1 : 0)));
}

// int 21h/4400h: BX handle -> DX device information (bit 7 set: a character device);
// carry set -> AX error.
inline uint16_t DosDeviceInformation(uint16_t handle) {
    uint16_t ax = 0x4400, dx = 0;
    asm volatile("int $0x21" : "+a"(ax), "+d"(dx) : "b"(handle) : "cc");
    return dx;
}

// int 21h/4406h: BX handle -> AL FFh when input is ready, 00h when not (for a file: at its
// end).
inline bool DosInputReady(uint16_t handle) {
    uint16_t ax = 0x4406;
    asm volatile("int $0x21" : "+a"(ax) : "b"(handle) : "cc");
    return (ax & 0xFF) != 0;
}

// int 21h/07h: -> AL one byte of standard input, without echo and Ctrl-C check.
inline uint8_t DosReadKey() {
    uint16_t ax = 0x0700;
    asm volatile("int $0x21" : "+a"(ax) : : "memory");
    return static_cast<uint8_t>(ax);
}

}  // namespace zw::dos
