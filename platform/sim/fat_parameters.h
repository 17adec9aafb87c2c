// The FAT parameter block of a drive, worked out from its size the way a format program
// would: so a synthetic boot sector describes a disk a real DOS can mount, and the images
// of a test machine are laid out exactly as the sector says.
#pragma once

#include <array>
#include <cstdint>

#include "platform/sim/pc.h"

namespace sim {

struct FatParameters {
    uint16_t bytesPerSector = 512;
    uint8_t sectorsPerCluster = 1;
    uint16_t reservedSectors = 1;
    uint8_t fatCount = 2;
    uint16_t rootEntries = 512;
    uint32_t totalSectors = 0;
    uint8_t media = 0xF8;
    uint16_t sectorsPerFat = 0;
    uint16_t sectorsPerTrack = 63;
    uint16_t heads = 16;
    uint32_t hiddenSectors = 63;  // the partition starts at cylinder 0, head 1, sector 1
    uint8_t driveNumber = 0x80;
    bool fat12 = false;

    uint32_t RootSectors() const { return (rootEntries * 32u + bytesPerSector - 1) / bytesPerSector; }
    uint32_t FirstRootSector() const { return reservedSectors + uint32_t{fatCount} * sectorsPerFat; }
    uint32_t FirstDataSector() const { return FirstRootSector() + RootSectors(); }
    uint32_t Clusters() const { return (totalSectors - FirstDataSector()) / sectorsPerCluster; }
};

// A hard disk partition of the drive's size (16 heads x 63 sectors, after one track).
// Clusters of the drive's own size; FAT12 below 4085 clusters as DOS decides it.
FatParameters FixedDiskParameters(const DriveGeometry& drive);
// A 1.44 MB diskette.
FatParameters DisketteParameters();

// Bytes 11-61 of a boot sector: the parameter block with its extended part (drive number,
// serial number, the label "NO NAME" and the file system name). The letters of the label and
// the file system name stay outside every signature the recognition looks for.
void PutParameterBlock(const FatParameters& p, std::array<uint8_t, 512>& sector);

// The parameter block a boot sector carries (the inverse of PutParameterBlock).
FatParameters ReadParameterBlock(const std::array<uint8_t, 512>& sector);

// True when bytes 11-61 of the two sectors are the same.
bool SameParameterBlock(const std::array<uint8_t, 512>& a, const std::array<uint8_t, 512>& b);

inline constexpr size_t kParameterBlockFirst = 11, kParameterBlockEnd = 62;

}  // namespace sim
