// The boot code in the sectors we write (assembled from platform/boot/*.S): the FAT12/FAT16
// loader of every partition and diskette boot sector, and the master boot record's code.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace boot {

// The 11-byte directory name of the file the loader starts (IO.SYS as "IO      SYS"); a
// sector whose field is empty starts nothing and says so.
inline constexpr size_t kLoaderNameAt = 0x1E0;

// Puts the loader into a boot sector: the jump at byte 0 and the code from byte 62 on, up to
// 1D0h at most. The OEM name, the parameter block, the names and 55AAh stay the sector's.
void PutLoader(std::array<uint8_t, 512>& sector);

// The number of code bytes PutLoader puts from byte 62 on.
size_t LoaderSize();

// Puts the master boot record's code into a disk's first sector, before the partition table
// at 1BEh; the table and 55AAh stay the sector's.
void PutMasterBootCode(std::array<uint8_t, 512>& sector);

}  // namespace boot
