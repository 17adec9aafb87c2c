// One sector through int 13h on the real PC: a bounded retry with a disk reset between
// tries, through a buffer that a DMA transfer can reach in one piece.
#include "platform/dos/dos_machine.h"
#include "platform/dos/interrupts.h"

namespace zw::dos {

namespace {

constexpr int kTries = 3;  // a diskette motor that is still spinning up fails the first try

// The half of a two-sector room that does not cross a 64 KiB physical boundary, which a real
// BIOS refuses to transfer across. The room lies on the stack for the one call, so programs
// that never touch a sector do not keep 1 KB for it.
uint8_t* TransferBuffer(uint8_t (&room)[2 * kSectorSize]) {
    const uint32_t physical = static_cast<uint32_t>(DataSegment()) * 16 + Offset(room);
    const uint32_t untilBoundary = 0x10000 - (physical & 0xFFFF);
    return untilBoundary < kSectorSize ? room + kSectorSize : room;
}

void CopySector(uint8_t* to, const uint8_t* from) {
    for (uint16_t i = 0; i < kSectorSize; ++i) to[i] = from[i];
}

// 00h: DL drive; resets the disk system before a retry.
void ResetDisk(uint8_t drive) {
    IntRegs r = WithAx(0x0000);
    r.dx = drive;
    zw_int13(&r);
}

// 02h read, 03h write: AL = 1 sector, CH cylinder bits 0-7, CL sector | cylinder bits 8-9
// << 6, DH head, DL drive, ES:BX buffer -> AH status; carry set on failure. Only AX and the
// flags are documented to change.
DosResult TransferSector(uint8_t function, uint8_t drive, uint16_t cylinder, uint8_t head,
                         uint8_t sector, uint8_t* buffer) {
    IntRegs r = WithAx(static_cast<uint16_t>(function << 8 | 1));
    r.cx = static_cast<uint16_t>((cylinder & 0xFF) << 8 | (cylinder >> 8 & 3) << 6 |
                                 (sector & 0x3F));
    r.dx = static_cast<uint16_t>(head << 8 | drive);
    r.bx = Offset(buffer);
    const bool carry = zw_int13(&r);
    return ToResult(carry, r.ax);
}

}  // namespace

DosResult DosMachine::BiosDisk(uint8_t function, uint8_t drive, uint16_t cylinder,
                               uint8_t head, uint8_t sector, uint8_t buffer[kSectorSize]) {
    uint8_t room[2 * kSectorSize];
    uint8_t* transfer = TransferBuffer(room);
    if (function == 0x03) CopySector(transfer, buffer);
    DosResult result = DosResult::Failure(0);
    for (int attempt = 0; attempt < kTries; ++attempt) {
        if (attempt > 0) ResetDisk(drive);
        result = TransferSector(function, drive, cylinder, head, sector, transfer);
        if (result.ok()) break;
    }
    // A failed read leaves the caller's buffer as it was.
    if (result.ok() && function == 0x02) CopySector(buffer, transfer);
    return result;
}

}  // namespace zw::dos
