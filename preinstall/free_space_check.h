// The free-space check of a first installation: Windows 95 needs 120 MB on C: or D:.
#pragma once

#include "preinstall/pre_installer.h"

namespace zw {

// Returns when C: or D: has room; otherwise shows the space on the disks and, after ESC,
// ends the program through the end screen (status 101).
void CheckFreeSpace(PreInstaller& p);

}  // namespace zw
