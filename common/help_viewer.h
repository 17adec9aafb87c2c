// The help viewer: RATGEBER.TXT from the current directory (or any text file, for the
// reader), twelve lines at a time in a framed text area, moved with the cursor and page keys
// until ESC.
#pragma once

#include <stdint.h>

#include "common/screen/console.h"
#include "common/text.h"
#include "platform/machine.h"

namespace zw {

// Opens the text with firstLine at the top (when above 0 and the text is long enough) and
// returns at ESC, the screen left as the viewer drew it.
void ShowHelpText(Machine& pc, Console& con, uint8_t firstLine);

// The same for the file `name` (in the current directory, or a path), its name in the title.
// False when it is missing: the viewer then said so and waited for ESC.
bool ShowTextFile(Machine& pc, Console& con, TextView name, uint8_t firstLine);

}  // namespace zw
