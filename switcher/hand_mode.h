// The switcher started by hand: the question screen and the help for Windows 95.
#pragma once

#include "switcher/switcher.h"

namespace zw {

// The question screen under MS-DOS, the help screen under Windows 95. Returns
// kStatusSwitchRequested when the user asks for a switch, 0 after the help; ESC ends the
// program with the end screen.
uint8_t ShowHandModeQuestion(Switcher& s);
// The help for leaving Windows 95 by its own restart, `lower` rows further down (its title
// twice that), `windows` saying which windows to open; the cursor afterwards shown in the
// bottom corner, so the prompt after the program has one.
void DrawWindows95Help(Console& con, uint8_t lower, TextView windows);
// The help for a start from the Windows 95 directory; ends with status 111.
[[noreturn]] void ShowWin95SwitchHelp(Switcher& s);

}  // namespace zw
