// The rescue floppy of the installed profiles, kept out of the drive as a user keeps it.
#pragma once

#include "platform/sim/pc.h"

namespace sim {

// What the floppy builder writes on the new diskette in A:: bootable with the MS-DOS of C:,
// its start files, tools, the repair program, the help text, the switcher's data file and the
// user's own start files.
void WriteFirstRunFloppy(Pc& pc);
// The floppy as the main installer leaves it, made from what the PC holds: bootable, with its
// start files, tools, the repair program and the user's own start files, the MS-DOS side
// saved. It goes on the shelf as RESCUE; drive A: is empty afterwards.
void ShelveRescueFloppy(Pc& pc);
// The shelf's RESCUE once the switcher has saved the Windows 95 side to it as well.
void CompleteRescueFloppy(Pc& pc);

}  // namespace sim
