// The rescue floppy of the installed profiles, kept out of the drive as a user keeps it.
#pragma once

#include "platform/sim/pc.h"

namespace sim {

// What the floppy builder writes on the new diskette in A:: bootable with the MS-DOS of C:,
// its start files, tools, the repair program, the help text, the switcher's data file and the
// user's own start files.
void WriteFirstRunFloppy(Pc& pc);
// The shelf's RESCUE once the main installer has saved the MS-DOS side to it, from what the
// PC holds: its drive marker, level 002 in place of 001, the backups and the boot sector.
void PrepareRescueFloppy(Pc& pc);
// The shelf's RESCUE once the switcher has saved the Windows 95 side to it as well.
void CompleteRescueFloppy(Pc& pc);

}  // namespace sim
