// The switcher started by hand: the question screen and the help for Windows 95.
#pragma once

#include "switcher/switcher.h"

namespace zw {

// The question screen under MS-DOS, the help screen under Windows 95. Returns
// kStatusSwitchRequested when the user asks for a switch, 0 after the help; ESC ends the
// program with the end screen.
uint8_t ShowHandModeQuestion(Switcher& s);
// The help for a start from the Windows 95 directory; ends with status 111.
[[noreturn]] void ShowWin95SwitchHelp(Switcher& s);

}  // namespace zw
