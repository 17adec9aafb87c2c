// The start-drive check of each pass: the screen that asks to start from a hard disk or a
// writable diskette, until the drive will do.
#pragma once

#include "preinstall/pre_installer.h"

namespace zw {

// Returns with p.startDriveState 0; ESC on the screen ends the program (status 101).
void CheckStartDrive(PreInstaller& p);

}  // namespace zw
