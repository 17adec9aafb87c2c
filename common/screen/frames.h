// The full-screen window, framed boxes and their shadows.
#pragma once

#include <stdint.h>

#include "common/screen/console.h"

namespace zw {

// The whole screen of the current text mode as the window.
void SetFullScreenWindow(Console& con);
void DrawFrame(Console& con, uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, uint8_t background);
void DrawDoubleFrame(Console& con, uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2,
                     uint8_t background);
void DrawShadow(Console& con, uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, uint8_t colour);

}  // namespace zw
