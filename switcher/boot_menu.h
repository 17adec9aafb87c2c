// The boot menu with its countdown: chooses the system that starts next.
#pragma once

#include "switcher/switcher.h"

namespace zw {

// Returns the chosen system code.
SystemCode ShowBootMenu(Switcher& s);

}  // namespace zw
