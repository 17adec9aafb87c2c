// A Windows of realistic size: a few hundred more files in C:\WINDOWS and C:\WINDOWS\SYSTEM,
// about 30 MB in all, generated when the profile is made (nothing of it is stored).
#pragma once

#include <cstdint>

#include "platform/sim/pc.h"

namespace sim {

void AddLargeWindowsFiles(Pc& pc);

// The bytes the added files hold in all.
uint64_t LargeWindowsBytes();

}  // namespace sim
