// The installation's last screen: what was done, what the user does next, and the warm
// restart once drive A: is empty.
#pragma once

#include "installer/installer.h"

namespace zw {

// ENTER restarts the PC (never while a diskette is in A:); ESC offers F5 to end without the
// restart (status 101); F1 opens the help.
[[noreturn]] void ShowFinalScreen(Installer& in);

}  // namespace zw
