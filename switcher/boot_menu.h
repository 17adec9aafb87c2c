// The boot menu with its countdown: chooses the system that starts next.
#pragma once

#include "switcher/switcher.h"

namespace zw {

// Returns the chosen system code.
uint8_t ShowBootMenu(Switcher& s);

}  // namespace zw
