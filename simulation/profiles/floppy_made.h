// The PC as the floppy builder leaves it for the main installer: everything staged in
// C:\SYSTEME, the substitute start files live and the user's parked, the rescue floppy made.
#pragma once

#include "platform/sim/pc.h"

namespace sim {

// On a plain PC: what the pre-installer's staging and a finished floppy builder leave. The
// rescue floppy (level 001) goes on the shelf as RESCUE; drive A: is empty afterwards.
void MakeFloppyMade(Pc& pc);

}  // namespace sim
