// The plain PC once the pre-installer has staged the installation into C:\SYSTEME.
#pragma once

#include "platform/sim/pc.h"

namespace sim {

// C:\SYSTEME with the staged programs and texts and INSTALL.BAT; no diskette in A: (a new
// one is the shelf's EMPTY).
void StageInstallation(Pc& pc);

}  // namespace sim
