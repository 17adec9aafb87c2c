// The status screen: what the other programs have left on the disk, in six rows, and the
// keys that lead to the repairs.
#pragma once

#include "repair/repair.h"

namespace zw {

// Makes every check again and draws the screen; sets the system code, the backup state and
// whether the MS-DOS saves are complete.
void DrawStatusScreen(Repair& r);

// The loop of the status screen until the user leaves; ends the program.
[[noreturn]] void RunStatusScreen(Repair& r);

}  // namespace zw
