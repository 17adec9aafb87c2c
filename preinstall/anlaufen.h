// ANLAUFEN, the pre-installer: the user starts it from the installation medium. It tests the
// machine, stages the installation files into C:\SYSTEME and writes INSTALL.BAT.
#pragma once

#include "platform/machine.h"

namespace zw {

// The quick machine test and the staging; ends the program through the machine.
[[noreturn]] void RunAnlaufen(Machine& pc);

}  // namespace zw
