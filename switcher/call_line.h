// The guard of the switcher's own call line at the top of C:\AUTOEXEC.BAT.
#pragma once

#include "switcher/switcher.h"

namespace zw {

// 1 when C:\AUTOEXEC.BAT does not carry the call line, else 0.
uint8_t CheckCallLine(Switcher& s);

}  // namespace zw
