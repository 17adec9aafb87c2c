// The staging into C:\SYSTEME: the file list check, the copies, INSTALL.BAT and the final
// screen.
#pragma once

#include "preinstall/pre_installer.h"

namespace zw {

// Returns only when the user asks for the staging to be repeated (loop state kLoopAgain);
// every other way ends the program.
void StageInstallation(PreInstaller& p);

}  // namespace zw
