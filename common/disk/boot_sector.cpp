// BIOS access to the partition boot sector.
#include "common/disk/boot_sector.h"

namespace zw {

namespace {
constexpr uint8_t kBiosRead = 0x02;
constexpr uint8_t kBiosWrite = 0x03;
constexpr uint8_t kFirstHardDisk = 0x80;

void Transfer(Machine& pc, uint8_t function, SectorBuffer& sector) {
    // Cylinder 0, head 1, sector 1: the first sector of the partition; the BIOS status is
    // deliberately not examined.
    (void)pc.BiosDisk(function, kFirstHardDisk, 0, 1, 1, sector.bytes);
}
}  // namespace

void SectorBuffer::Zero() {
    for (auto& b : bytes) b = 0;
}

void ReadBootSector(Machine& pc, SectorBuffer& sector) { Transfer(pc, kBiosRead, sector); }

void WriteBootSector(Machine& pc, SectorBuffer& sector) { Transfer(pc, kBiosWrite, sector); }

}  // namespace zw
