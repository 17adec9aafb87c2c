// The switcher started by hand: the question screen and the help for Windows 95.
#pragma once

#include "switcher/switcher.h"

namespace zw {

// The question screen; returns kStatusSwitchRequested when the user asks for a switch.
uint8_t ShowHandModeQuestion(Switcher& s);
// The help for switching from Windows 95; ends with status 111.
[[noreturn]] void ShowWin95SwitchHelp(Switcher& s);

}  // namespace zw
