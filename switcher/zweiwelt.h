// ZWEIWELT, the switcher: runs from the first line of AUTOEXEC.BAT at every start.
#pragma once

#include "platform/machine.h"

namespace zw {

// The main sequence; ends the program through the machine (exit status or warm restart).
[[noreturn]] void RunZweiwelt(Machine& pc);

}  // namespace zw
