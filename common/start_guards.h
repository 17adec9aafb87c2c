// The installation programs' start guards: started by INSTALL.BAT with its parameters, and
// from C:\SYSTEME. Each returns when its condition holds, else shows its screen and ends the
// program (status 101) after ESC.
#pragma once

#include "common/screen/console.h"
#include "common/text.h"
#include "platform/machine.h"

namespace zw {

enum class InstallProgram : uint8_t { kFirstRun, kInstaller };

// The first-run program wants exactly two parameters, the installer at least two.
void CheckInstallStart(Machine& pc, Console& con, InstallProgram program, TextView endTitle);
void CheckStartDirectory(Machine& pc, Console& con, TextView endTitle);

}  // namespace zw
