// Synthetic partition boot sectors. The shape is a FAT16 one: jump, OEM name, the parameter
// block a real DOS mounts the drive by, boot code, the loader's file names as 11-byte
// directory fields, 55AAh. The code bytes are zeros and a few values outside the letters the
// recognition collects, so only the loader names form a signature.
#include <cstring>

#include "platform/sim/fat_parameters.h"
#include "platform/sim/profiles/profiles.h"

namespace sim {

namespace {

void Put(std::array<uint8_t, 512>& sector, size_t at, const void* bytes, size_t count) {
    std::memcpy(sector.data() + at, bytes, count);
}

// The common part: the parameter block of drive C: as the drive's size gives it, code of
// halts, the signature word.
std::array<uint8_t, 512> Fat16Sector(const char (&oem)[9], const DriveGeometry& c) {
    std::array<uint8_t, 512> s{};
    s[0] = 0xEB;  // jmp short to the code
    s[1] = 0x3C;
    s[2] = 0x90;
    Put(s, 3, oem, 8);
    PutParameterBlock(FixedDiskParameters(c), s);
    static constexpr uint8_t kCode[] = {0xFA, 0x33, 0xC0, 0x8E, 0xD0, 0xFB, 0xF4, 0xEB, 0xFD};
    Put(s, 62, kCode, sizeof kCode);  // cli; xor ax,ax; mov ss,ax; sti; hlt; jmp $-1
    s[510] = 0x55;
    s[511] = 0xAA;
    return s;
}

}  // namespace

std::array<uint8_t, 512> MsDosBootSector(const DriveGeometry& c) {
    std::array<uint8_t, 512> s = Fat16Sector("SIMDOS62", c);
    Put(s, 0x1E0, "IO      SYS", 11);
    Put(s, 0x1EB, "MSDOS   SYS", 11);
    return s;
}

std::array<uint8_t, 512> Windows95BootSector(const DriveGeometry& c) {
    std::array<uint8_t, 512> s = Fat16Sector("SIMWIN95", c);
    Put(s, 0x1D0, "WINBOOT SYS", 11);
    Put(s, 0x1E0, "IO      SYS", 11);
    Put(s, 0x1EB, "MSDOS   SYS", 11);
    return s;
}

}  // namespace sim
