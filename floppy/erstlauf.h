// ERSTLAUF, the rescue floppy builder: started once by INSTALL.BAT, it makes the rescue
// floppy, puts the substitute start files in place and restarts into the main installer.
#pragma once

#include "platform/machine.h"

namespace zw {

// The main sequence; ends the program through the machine (exit status or warm restart).
[[noreturn]] void RunErstlauf(Machine& pc);

}  // namespace zw
