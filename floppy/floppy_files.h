// The floppy's start files, the substitute pair on C: and the file list with its counter.
#pragma once

#include "floppy/first_run.h"

namespace zw {

// Writes A:\CONFIG.SYS and A:\AUTOEXEC.BAT, makes A:\SYSTEME and A:\ORIGINAL and, under
// MS-DOS 3 to 6, carries out the file list: five tools to A:, the substitute pair in place of
// the user's start files (kept as *.ZWO), the system's files and the user's own to A:. The
// copies whose target exists afterwards are counted in f.copies.
void WriteFloppyFiles(FirstRun& f);

}  // namespace zw
