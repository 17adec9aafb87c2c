// The path-patch step: the call line into C:\DOS-02 and C:\AUTOEXEC.BAT, then C:\DOS and
// C:\WINDOWS turned to the new trees in C:\AUTOEXEC.BAT, C:\CONFIG.SYS and <drive>\WIN-95\*.INI.
#pragma once

#include <stdint.h>

#include "common/screen/console.h"
#include "common/text.h"
#include "platform/machine.h"

namespace zw {

// The file's lines, each through PathsInLine, into scratch made anew (lines ended by CR LF);
// the file itself is not written and is left with attributes 32. kScratchReady when a line
// changed, kNoChange when none did, kFileMissing.
uint8_t PatchFilePaths(Machine& pc, TextView file, TextView scratch, TextView drive);

// Every file of the step with its lines in the progress frame's inner window; a changed file
// replaced by its scratch file, a failed replacement counted in errors. The scratch files
// are erased at the end.
void PatchStartAndIniFiles(Machine& pc, Console& con, uint8_t& errors, TextView drive);

}  // namespace zw
