// A test program over the machine interface alone: the calls whose MS-DOS answers DOSBox
// cannot show (attributes, read-only files, a write-protected and an empty diskette, the
// int 2Fh answers). It runs on the simulated PC as a function and on a real DOS as PROBE.EXE,
// and writes one line per call on the screen, so the two screens compare call by call.
//   PROBE ATTRIB    on C:\PROBE: NUR.LES (21h) and VERSTECK.TXT (22h) prepared
//   PROBE DISKETTE  on A:, with A:\DISK.TXT prepared when a diskette is in
//   PROBE MULTIPLEX the int 2Fh disk cache and CD-ROM checks
#pragma once

#include "platform/machine.h"

namespace zw_probe {

void MachineProbe(zw::Machine& pc);

}  // namespace zw_probe
