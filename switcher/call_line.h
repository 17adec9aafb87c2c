// The guard of the switcher's own call line at the top of C:\AUTOEXEC.BAT.
#pragma once

#include "switcher/switcher.h"

namespace zw {

// 1 when C:\AUTOEXEC.BAT does not carry the call line in a line before its last, else 0.
uint8_t CheckCallLine(Switcher& s);

// Puts the call line in front of C:\AUTOEXEC.BAT unless its first line (of several) is it
// already; shows what it did and waits for the space bar.
void GuardCallLine(Switcher& s);

}  // namespace zw
