// The help viewer: RATGEBER.TXT from the current directory, twelve lines at a time in a
// framed text area, moved with the cursor and page keys until ESC.
#pragma once

#include <stdint.h>

#include "common/screen/console.h"
#include "platform/machine.h"

namespace zw {

// Opens the text with firstLine at the top (when above 0 and the text is long enough) and
// returns at ESC, the screen left as the viewer drew it.
void ShowHelpText(Machine& pc, Console& con, uint8_t firstLine);

}  // namespace zw
