// The last screen of a switch, then the warm restart.
#pragma once

#include "switcher/switcher.h"

namespace zw {

// Names the chosen system (1 or 5) and restarts the PC.
[[noreturn]] void RestartIntoChosenSystem(Switcher& s);

}  // namespace zw
