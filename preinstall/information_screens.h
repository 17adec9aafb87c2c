// The information screens (F3 on the main screen): what the system is for, that this version
// is for the Windows 95 update only, and the help text from its start.
#pragma once

#include "preinstall/pre_installer.h"

namespace zw {

// Returns after the last space bar; ESC on the note about the version ends the program
// (status 100).
void ShowInformationScreens(PreInstaller& p);

}  // namespace zw
