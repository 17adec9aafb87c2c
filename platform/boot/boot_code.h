// The boot code in the sectors we write (assembled from platform/boot/*.S): the FAT12/FAT16
// loader of every partition and diskette boot sector, and the master boot record's code.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/boot/loader_layout.h"

namespace boot {

// Puts the loader into a boot sector: the jump at byte 0 and the code from kLoaderCodeFirst
// on, ending before kLoaderCodeEnd. The OEM name, the parameter block, the names and 55AAh
// stay the sector's.
void PutLoader(std::array<uint8_t, 512>& sector);

// Puts the master boot record's code into a disk's first sector, before the partition table
// at 1BEh; the table and 55AAh stay the sector's.
void PutMasterBootCode(std::array<uint8_t, 512>& sector);

}  // namespace boot
