// Before anything is renamed the target's parked set must be complete; when it is not, the
// boot sector is made to agree with the files still live.
#pragma once

#include <stdint.h>

#include "common/disk/boot_sector.h"
#include "switcher/switcher.h"

namespace zw {

// Counts the target's parked set; complete: swaps and returns 0; else shows the
// missing-target screen, renames nothing and returns 1.
uint8_t VerifyTargetAndSwap(Switcher& s);

// The sector of the system whose files are live: Windows 95's when the parked MS-DOS set is
// complete, MS-DOS's when the parked Windows 95 set is (that wins when both are), and the
// sector the switch began with when neither is, since the files are then as they were.
void RecoverBootSector(Switcher& s, const SectorBuffer& sectorAtStart);

}  // namespace zw
