// Synthetic partition boot sectors. The shape is a FAT16 one: jump, OEM name, parameter
// block, boot code, the loader's file names as 11-byte directory fields, 55AAh. The code
// bytes are zeros and a few values outside the letters the recognition collects, so only
// the loader names form a signature.
#include <cstring>

#include "platform/sim/profiles/profiles.h"

namespace sim {

namespace {

void Put(std::array<uint8_t, 512>& sector, size_t at, const void* bytes, size_t count) {
    std::memcpy(sector.data() + at, bytes, count);
}

void PutWord(std::array<uint8_t, 512>& sector, size_t at, uint16_t v) {
    sector[at] = static_cast<uint8_t>(v);
    sector[at + 1] = static_cast<uint8_t>(v >> 8);
}

void PutDword(std::array<uint8_t, 512>& sector, size_t at, uint32_t v) {
    PutWord(sector, at, static_cast<uint16_t>(v));
    PutWord(sector, at + 2, static_cast<uint16_t>(v >> 16));
}

// The common part: a FAT16 parameter block for C: (the partition starts at head 1, so 63
// hidden sectors), code of halts, the signature word.
std::array<uint8_t, 512> Fat16Sector(const char (&oem)[9]) {
    std::array<uint8_t, 512> s{};
    s[0] = 0xEB;  // jmp short to the code
    s[1] = 0x3C;
    s[2] = 0x90;
    Put(s, 3, oem, 8);
    PutWord(s, 11, 512);         // bytes per sector
    s[13] = 64;                  // sectors per cluster
    PutWord(s, 14, 1);           // reserved sectors
    s[16] = 2;                   // FATs
    PutWord(s, 17, 512);         // root directory entries
    PutWord(s, 19, 0);           // total sectors (see the 32-bit field)
    s[21] = 0xF8;                // media: fixed disk
    PutWord(s, 22, 0xF0);        // sectors per FAT
    PutWord(s, 24, 63);          // sectors per track
    PutWord(s, 26, 16);          // heads
    PutDword(s, 28, 63);         // hidden sectors
    PutDword(s, 32, 390'600);    // total sectors
    s[36] = 0x80;                // drive number
    s[38] = 0x29;                // extended parameter block follows
    PutDword(s, 39, 0xC3B2A190); // volume serial number
    Put(s, 43, "NO NAME    ", 11);
    Put(s, 54, "FAT16   ", 8);
    static constexpr uint8_t kCode[] = {0xFA, 0x33, 0xC0, 0x8E, 0xD0, 0xFB, 0xF4, 0xEB, 0xFD};
    Put(s, 62, kCode, sizeof kCode);  // cli; xor ax,ax; mov ss,ax; sti; hlt; jmp $-1
    s[510] = 0x55;
    s[511] = 0xAA;
    return s;
}

}  // namespace

std::array<uint8_t, 512> MsDosBootSector() {
    std::array<uint8_t, 512> s = Fat16Sector("SIMDOS62");
    Put(s, 0x1E0, "IO      SYS", 11);
    Put(s, 0x1EB, "MSDOS   SYS", 11);
    return s;
}

std::array<uint8_t, 512> Windows95BootSector() {
    std::array<uint8_t, 512> s = Fat16Sector("SIMWIN95");
    Put(s, 0x1D0, "WINBOOT SYS", 11);
    Put(s, 0x1E0, "IO      SYS", 11);
    Put(s, 0x1EB, "MSDOS   SYS", 11);
    return s;
}

}  // namespace sim
