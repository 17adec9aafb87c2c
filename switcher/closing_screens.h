// The screens that end the switcher: the final screen after the menu kept the system, the
// end screen after a cancel, the continue and stay screens, and the screen after a switch.
#pragma once

#include "switcher/switcher.h"

namespace zw {

[[noreturn]] void ShowFinalScreen(Switcher& s);          // status 0
// The switcher's own end screen after a cancel: its title, motto and systems line.
[[noreturn]] void ShowSwitcherEndScreen(Switcher& s);    // status 101
[[noreturn]] void ShowContinueScreen(Switcher& s);       // status 100
[[noreturn]] void ShowStayScreen(Switcher& s);           // status 100
[[noreturn]] void ShowSwitchCompletedScreen(Switcher& s);  // status 100

}  // namespace zw
