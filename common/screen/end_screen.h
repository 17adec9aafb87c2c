// The closing screen of an orderly end after an abort or a refused start.
#pragma once

#include <stdint.h>

#include "common/screen/console.h"
#include "common/text.h"
#include "platform/machine.h"

namespace zw {

// The empty single-line box, 78 columns wide from column 2, white on black, rows top to top+3.
void DrawEndScreenBox(Console& con, uint8_t top);
// The end title in a white double box on blue, the empty box below; then the program ends
// with status 101 (the one call here on the machine rather than the console).
[[noreturn]] void ShowEndScreen(Machine& pc, Console& con, TextView endTitle);
// Cancelling to the end screen: cursor on, then ShowEndScreen.
[[noreturn]] void CancelToEndScreen(Machine& pc, Console& con, TextView endTitle);

}  // namespace zw
