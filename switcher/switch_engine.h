// The switch to the other system: boot sector, renames and the warm restart.
#pragma once

#include "switcher/switcher.h"

namespace zw {

[[noreturn]] void CarryOutSwitch(Switcher& s);

}  // namespace zw
