// The screen that asks to confirm a switch, with its check that drive A: is empty.
#pragma once

#include "switcher/switcher.h"

namespace zw {

enum class Confirmation : uint8_t { kBack, kSwitch };

// Shows the screen for the selected target and waits: ESC goes back to the menu, ENTER
// confirms once drive A: holds no diskette. While a diskette is found s.status is 22.
Confirmation ConfirmSwitch(Switcher& s, SystemCode selection);

}  // namespace zw
