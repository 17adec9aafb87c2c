// Parameter blocks worked out from a drive's size.
#include "platform/sim/fat_parameters.h"

#include <algorithm>
#include <cstring>

namespace sim {
namespace {

void PutWord(std::array<uint8_t, 512>& s, size_t at, uint32_t v) {
    s[at] = static_cast<uint8_t>(v);
    s[at + 1] = static_cast<uint8_t>(v >> 8);
}

void PutDword(std::array<uint8_t, 512>& s, size_t at, uint32_t v) {
    PutWord(s, at, v & 0xFFFF);
    PutWord(s, at + 2, v >> 16);
}

// The smallest FAT that maps every cluster of what is left after it.
uint16_t SectorsPerFat(const FatParameters& p) {
    for (uint32_t fat = 1;; ++fat) {
        const uint32_t data = p.totalSectors - p.reservedSectors - p.fatCount * fat - p.RootSectors();
        const uint32_t clusters = data / p.sectorsPerCluster;
        const uint32_t bytes = p.fat12 ? (clusters + 2) * 3 / 2 + 1 : (clusters + 2) * 2;
        if (fat * p.bytesPerSector >= bytes) return static_cast<uint16_t>(fat);
    }
}

}  // namespace

FatParameters FixedDiskParameters(const DriveGeometry& drive) {
    FatParameters p;
    // The image is always of 512-byte sectors; a drive set up with bigger ones keeps its
    // cluster size in bytes.
    const uint32_t factor = drive.bytesPerSector / 512 ? drive.bytesPerSector / 512 : 1;
    p.sectorsPerCluster = static_cast<uint8_t>(drive.sectorsPerCluster * factor);
    p.totalSectors = drive.totalBytes / 512;
    p.fat12 = (p.totalSectors / p.sectorsPerCluster) < 4085;
    p.sectorsPerFat = SectorsPerFat(p);
    p.fat12 = p.Clusters() < 4085;
    p.sectorsPerFat = SectorsPerFat(p);
    return p;
}

FatParameters DisketteParameters() {
    FatParameters p;
    p.sectorsPerCluster = 1;
    p.rootEntries = 224;
    p.totalSectors = 2880;
    p.media = 0xF0;
    p.sectorsPerFat = 9;
    p.sectorsPerTrack = 18;
    p.heads = 2;
    p.hiddenSectors = 0;
    p.driveNumber = 0;
    p.fat12 = true;
    return p;
}

void PutParameterBlock(const FatParameters& p, std::array<uint8_t, 512>& s) {
    PutWord(s, 11, p.bytesPerSector);
    s[13] = p.sectorsPerCluster;
    PutWord(s, 14, p.reservedSectors);
    s[16] = p.fatCount;
    PutWord(s, 17, p.rootEntries);
    PutWord(s, 19, p.totalSectors < 0x10000 ? p.totalSectors : 0);
    s[21] = p.media;
    PutWord(s, 22, p.sectorsPerFat);
    PutWord(s, 24, p.sectorsPerTrack);
    PutWord(s, 26, p.heads);
    PutDword(s, 28, p.hiddenSectors);
    PutDword(s, 32, p.totalSectors < 0x10000 ? 0 : p.totalSectors);
    s[36] = p.driveNumber;
    s[37] = 0;
    s[38] = 0x29;                 // extended parameter block follows
    PutDword(s, 39, 0xC3B2A190);  // volume serial number
    std::memcpy(s.data() + 43, "NO NAME    ", 11);
    std::memcpy(s.data() + 54, p.fat12 ? "FAT12   " : "FAT16   ", 8);
}

FatParameters ReadParameterBlock(const std::array<uint8_t, 512>& s) {
    const auto word = [&](size_t at) { return static_cast<uint16_t>(s[at] | s[at + 1] << 8); };
    const auto dword = [&](size_t at) { return word(at) | uint32_t{word(at + 2)} << 16; };
    FatParameters p;
    p.bytesPerSector = word(11);
    p.sectorsPerCluster = s[13];
    p.reservedSectors = word(14);
    p.fatCount = s[16];
    p.rootEntries = word(17);
    p.totalSectors = word(19) ? word(19) : dword(32);
    p.media = s[21];
    p.sectorsPerFat = word(22);
    p.sectorsPerTrack = word(24);
    p.heads = word(26);
    p.hiddenSectors = dword(28);
    p.driveNumber = s[36];
    p.fat12 = p.sectorsPerCluster && p.totalSectors > p.FirstDataSector() && p.Clusters() < 4085;
    return p;
}

bool SameParameterBlock(const std::array<uint8_t, 512>& a, const std::array<uint8_t, 512>& b) {
    return std::equal(a.begin() + kParameterBlockFirst, a.begin() + kParameterBlockEnd,
                      b.begin() + kParameterBlockFirst);
}

}  // namespace sim
