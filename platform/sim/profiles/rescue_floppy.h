// The rescue floppy of the installed profiles, kept out of the drive as a user keeps it.
#pragma once

#include "platform/sim/pc.h"

namespace sim {

// The floppy as the main installer leaves it, made from what the PC holds: bootable, with its
// start files, tools, the repair program and the user's own start files, the MS-DOS side
// saved. It goes on the shelf as RESCUE; drive A: is empty afterwards.
void ShelveRescueFloppy(Pc& pc);
// The shelf's RESCUE once the switcher has saved the Windows 95 side to it as well.
void CompleteRescueFloppy(Pc& pc);

}  // namespace sim
