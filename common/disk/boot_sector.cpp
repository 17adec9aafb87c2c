// BIOS access to the partition boot sector.
#include "common/disk/boot_sector.h"

namespace zw {

namespace {
constexpr uint8_t kBiosRead = 0x02;
constexpr uint8_t kBiosWrite = 0x03;
constexpr uint8_t kFirstHardDisk = 0x80;

// Cylinder 0, head 1, sector 1: the first sector of the partition.
DosResult Transfer(Machine& pc, uint8_t function, uint8_t* bytes) {
    return pc.BiosDisk(function, kFirstHardDisk, 0, 1, 1, bytes);
}
}  // namespace

void SectorBuffer::Zero() {
    for (auto& b : bytes) b = 0;
}

void ReadBootSector(Machine& pc, SectorBuffer& sector) {
    (void)Transfer(pc, kBiosRead, sector.bytes);
}

bool WriteBootSectorVerified(Machine& pc, const SectorBuffer& sector) {
    SectorBuffer copy = sector;  // the BIOS call takes a buffer it may write into
    if (!Transfer(pc, kBiosWrite, copy.bytes).ok()) return false;
    SectorBuffer back;
    back.Zero();
    if (!Transfer(pc, kBiosRead, back.bytes).ok()) return false;
    for (uint16_t i = 0; i < kSectorSize; ++i)
        if (back.bytes[i] != sector.bytes[i]) return false;
    return true;
}

bool WriteBootSectorOrRestore(Machine& pc, const SectorBuffer& sector,
                              const SectorBuffer& original) {
    // A write that failed once is tried once more before the old sector goes back: the undo
    // path is for a disk that refuses the sector, not for one bad transfer.
    for (uint8_t attempt = 0; attempt < 2; ++attempt)
        if (WriteBootSectorVerified(pc, sector)) return true;
    (void)WriteBootSectorVerified(pc, original);
    return false;
}

}  // namespace zw
