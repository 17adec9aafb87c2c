// The screen over the SMARTDRV warning while CONFIG.NEU and AUTOEXEC.NEU are written.
#pragma once

#include <stdint.h>

#include "common/screen/console.h"
#include "common/text.h"

namespace zw {

void ShowProposalScreen(Console& con);
// lines: the lines already written to target.
void ShowProposalProgress(Console& con, uint16_t lines, TextView target);
// The key label back and the line that both files are written.
void ShowProposalsWritten(Console& con);

}  // namespace zw
