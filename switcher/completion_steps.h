// The steps the completion actions are made of.
#pragma once

#include "switcher/switcher.h"

namespace zw {

// Copies the live boot files of the active system to C:\SYSTEME (reserve markers for
// optional files that do not exist); under Windows 95 also the boot sector and C:\NOTKENN.003.
void CompleteActiveBackups(Switcher& s);
// Copies the backups of the system not active to their parking names in C:\.
void RestoreParkedFiles(Switcher& s);
// MS-DOS active: the rescue floppy test, then all of C:\SYSTEME's set to A:\SYSTEME.
void SaveAllToRescueFloppy(Switcher& s);

}  // namespace zw
