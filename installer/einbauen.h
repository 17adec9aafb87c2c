// EINBAUEN, the main installer: started in C:\SYSTEME by the substitute AUTOEXEC.BAT or by
// INSTALL.BAT, it tests the PC, lets the user choose the drive for Windows 95, runs its
// stages and restarts the PC.
#pragma once

#include "platform/machine.h"

namespace zw {

// The main sequence; ends the program through the machine (exit status or warm restart).
[[noreturn]] void RunEinbauen(Machine& pc);

}  // namespace zw
