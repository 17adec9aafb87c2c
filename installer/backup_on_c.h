// The backup on C:: the boot sector, the MS-DOS boot and start files under their backup
// names in C:\SYSTEME and their parking names in C:\, the three disk tools behind their guard
// batch files, and the switcher and the repair program installed.
#pragma once

#include "installer/installer.h"

namespace zw {

// Inside the progress frame, with its explanation already shown; comes back to the current
// directory it found (the start directory).
void BackUpOnC(Installer& in);

}  // namespace zw
