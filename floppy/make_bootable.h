// Making the new diskette bootable: MS-DOS's own SYS, run through its command interpreter.
#pragma once

#include "floppy/first_run.h"

namespace zw {

// The line the command interpreter (kCommandInterpreter) runs.
inline constexpr TextView kSysCommandLine = "/C SYS C: A:"_t;

// Draws the copy screen, runs SYS and draws the copy screen again. When MS-DOS cannot start
// the command interpreter (too little memory, no COMMAND.COM) the run ends after ESC with
// status 101; what SYS itself reports is not read.
void MakeFloppyBootable(FirstRun& f);

// The copy screen the file list is shown on too.
void DrawCopyScreen(Console& con);

}  // namespace zw
