// The state screens of the start check: what of the saved data is still missing, and the
// completion action the user chooses with ENTER.
#pragma once

#include <stdint.h>

#include "switcher/switcher.h"

namespace zw {

// Each returns a completion action (see completion.h), 0 when nothing is to be done.
uint8_t ShowDosStateScreen(Switcher& s, StartCheckPass& pass);
uint8_t ShowW95StateScreen(Switcher& s, StartCheckPass& pass);

}  // namespace zw
