// The start files ERSTLAUF writes: the rescue floppy's pair, which starts the repair program,
// and the substitute pair on C:, which starts the main installer after the restart.
#pragma once

#include <stdint.h>

#include "common/text.h"
#include "platform/machine.h"

namespace zw {

struct StartFileText {
    const TextView* lines;
    uint8_t count;
};

extern const StartFileText kFloppyConfigSys, kFloppyAutoexecBat;
extern const StartFileText kSubstituteConfigSys, kSubstituteAutoexecBat;

// Attributes 32 first (errors ignored, so a read-only file is replaced), created anew, each
// line ended by CR LF. A file that cannot be created or written ends the program.
void WriteStartFile(Machine& pc, TextView path, const StartFileText& text);

}  // namespace zw
