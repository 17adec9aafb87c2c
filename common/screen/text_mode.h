// The text mode word the screens are laid out by, from the BIOS's own bytes.
#pragma once

#include <stdint.h>

#include "platform/machine.h"

namespace zw {

// The video mode (3: 80 x 25 colour, 7: monochrome), plus 256 when the BIOS keeps more than
// 25 rows (43 or 50 with the 8 x 8 font): 259 is 80 x 50.
uint16_t TextModeWord(Machine& pc);

}  // namespace zw
