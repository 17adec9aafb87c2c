// The boot menu's background: the product name repeated over the whole screen in black on
// blue.
#pragma once

#include <stdint.h>

#include "common/screen/console.h"

namespace zw {

// Cursor off, the screen blue, the pattern over every cell but the last; yellow afterwards.
void DrawMenuBackground(Console& con);
// Row row's 78 cells from column 1 painted with the pattern again, as the full screen has it.
void RepaintBackgroundRow(Console& con, uint8_t row);

}  // namespace zw
