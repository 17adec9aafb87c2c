// DOSSHELL.BAT in the copied tree \DOS-7: the MS-DOS shell started from there must find its
// program files in \DOS-7, not in C:\DOS.
#pragma once

#include "installer/installer.h"

namespace zw {

// Rewrites <drive>\DOS-7\DOSSHELL.BAT when the tree copy brought one along; without it
// nothing is written. A failing write ends the program with the MS-DOS error number.
void WriteDosshellBat(Installer& in);

}  // namespace zw
