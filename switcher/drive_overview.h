// The drive overview, opened with F2 from the boot menu and the hand-mode question: each hard
// disk and RAM drive with its size, used share and free space, and the CD-ROM drives.
#pragma once

#include "switcher/switcher.h"

namespace zw {

// Changes nothing on the PC; returns after the space bar.
void ShowDriveOverview(Switcher& s);

}  // namespace zw
