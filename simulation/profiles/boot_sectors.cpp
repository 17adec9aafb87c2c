// Synthetic partition boot sectors. The shape is a FAT16 one: jump, OEM name, the parameter
// block a real DOS mounts the drive by, our loader (platform/boot), the loader's file names as
// 11-byte directory fields, 55AAh. The loader starts the file named at 1E0h, IO.SYS in both;
// its code forms no signature, so only the names decide the recognition.
#include <cstring>

#include "platform/boot/boot_code.h"
#include "platform/sim/fat_parameters.h"
#include "simulation/profiles/profiles.h"

namespace sim {

namespace {

void Put(std::array<uint8_t, 512>& sector, size_t at, const void* bytes, size_t count) {
    std::memcpy(sector.data() + at, bytes, count);
}

// The common part: the parameter block of drive C: as the drive's size gives it, the loader,
// the signature word.
std::array<uint8_t, 512> Fat16Sector(const char (&oem)[9], const DriveGeometry& c) {
    std::array<uint8_t, 512> s{};
    boot::PutLoader(s);
    Put(s, 3, oem, 8);
    PutParameterBlock(FixedDiskParameters(c), s);
    s[510] = 0x55;
    s[511] = 0xAA;
    return s;
}

}  // namespace

std::array<uint8_t, 512> MsDosBootSector(const DriveGeometry& c) {
    std::array<uint8_t, 512> s = Fat16Sector("SIMDOS62", c);
    Put(s, boot::kLoaderNameAt, boot::kMsDosLoaderNames, sizeof boot::kMsDosLoaderNames - 1);
    return s;
}

std::array<uint8_t, 512> Windows95BootSector(const DriveGeometry& c) {
    std::array<uint8_t, 512> s = Fat16Sector("SIMWIN95", c);
    Put(s, boot::kLoaderCodeEnd, "WINBOOT SYS", 11);
    Put(s, boot::kLoaderNameAt, boot::kMsDosLoaderNames, sizeof boot::kMsDosLoaderNames - 1);
    return s;
}

}  // namespace sim
