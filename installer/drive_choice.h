// The system test's result screen with the choice of the drive for Windows 95.
#pragma once

#include "installer/installer.h"

namespace zw {

// Asks for C: or D: only when both have room; returns at ENTER with in.drive set. ESC
// starts the screen over.
void RunDriveChoice(Installer& in);

}  // namespace zw
