// A small batch file the installer writes in one go: plain text, every line ended by CR LF,
// left with the archive attribute only.
#pragma once

#include <stdint.h>

#include "common/text.h"
#include "platform/machine.h"

namespace zw {

// Attributes 32 (an error ignored), the file created anew; only if that worked its lines are
// written and it is closed (a close error ignored); attributes 32 again. A failing write ends
// the program with the MS-DOS error number.
void WriteBatchFile(Machine& pc, TextView path, const TextView* lines, uint8_t count);

}  // namespace zw
