// Windows 95 taken out of the WIN-95 tree again, the user's step before REPARIER's complete
// uninstall (F6): under MS-DOS, the COMMAND directory Windows 95's set-up made there is
// deleted with every file in it (DELTREE C:\WIN-95\COMMAND). The trees the installer
// prepared stay, so the PC reads as prepared again and F6 offers the uninstall, which clears
// the rest of the tree.
#pragma once

#include <string>

#include "platform/sim/pc.h"

namespace pcsim {

// Why Windows 95 cannot be taken out of drive's tree; "" when it can: MS-DOS the active
// system, Windows 95 set up in the tree.
std::string RemovalRefusal(const sim::Pc& pc, char drive);
// Takes Windows 95 out; the PC must have passed RemovalRefusal.
void RemoveWindows95(sim::Pc& pc, char drive);

}  // namespace pcsim
