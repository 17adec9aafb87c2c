// The first Windows 95 starts: the boot counter markers W1 to W4, and TEST-DOS.DOS, which
// says Windows 95's set-up kept all five MS-DOS start files.
#pragma once

#include "switcher/switcher.h"

namespace zw {

// Counts this start with the boot counter markers W1 to W4 (Windows 95 active).
void CountWindows95Start(Switcher& s);
// Checks that Windows 95's copies of the MS-DOS start files are still there.
void CheckWin95DosFiles(Switcher& s, StartCheckPass& pass);

}  // namespace zw
