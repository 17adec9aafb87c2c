// The two warnings of the repair program's start: a write-behind disk cache (the user may go
// on at his own risk) and a DoubleSpace line in CONFIG.SYS (the program must stop).
#pragma once

#include "repair/repair.h"

namespace zw {

// Returns when no cache is found or after Space; ESC ends the program.
void CheckDiskCacheAtStart(Repair& r);
// Returns when CONFIG.SYS names no DoubleSpace driver; else the warning until ESC ends it.
void CheckDblspaceAtStart(Repair& r);

}  // namespace zw
