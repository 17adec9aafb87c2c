// The backups copied to the rescue floppy's A:\SYSTEME, and the start files as the path
// patcher left them saved on C: and on the floppy.
#pragma once

#include "installer/installer.h"

namespace zw {

// The user's start files as they were, the boot files and the boot-sector file. Inside the
// progress frame with its explanation shown, the rescue floppy in A:.
void CopyBackupsToFloppy(Installer& in);

// The parking copies (DOS-02 with the call line) and the patched live start files (-W).
void CopyPreparedStartFiles(Installer& in);

}  // namespace zw
