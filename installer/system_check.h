// The system test: is this PC fit for two systems on one partition? Nothing on disk is
// written (C:\CONFIG.SYS only loses its read-only, hidden and system bits to be read).
#pragma once

#include "installer/installer.h"

namespace zw {

// Fills the system texts, the adapter name and the free space; returns only when no check
// failed, else ends the program through the summary screen.
void RunSystemTest(Installer& in);

}  // namespace zw
