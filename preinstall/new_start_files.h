// C:\CONFIG.NEU and C:\AUTOEXEC.NEU: the user's start files with SMARTDRV moved behind the
// switcher's call, written beside them, with their screen.
#pragma once

#include "preinstall/pre_installer.h"

namespace zw {

// Writes both files and shows what was written; returns to the SMARTDRV warning.
void WriteNewStartFiles(PreInstaller& p);

}  // namespace zw
