// The screens a switch may stop at: the missing target data, a boot-sector error and the
// wait for a disk cache to write back.
#pragma once

#include <stdint.h>

#include "switcher/switcher.h"

namespace zw {

// The target's parked set is incomplete; waits for ENTER.
void ShowMissingTargetScreen(Switcher& s, SystemCode chosen);

// Errors 11 and 12 name the current system's file, 13 the chosen system's; 14 says the sector
// was not written. Waits for the space bar and ends with status 101.
[[noreturn]] void ShowBootSectorErrorScreen(Switcher& s, uint8_t error);

// Texts by the cache found now (the check is taken anew); waits for the space bar.
void ShowCacheWaitScreen(Switcher& s);

}  // namespace zw
