// The start check: recognition, start directory, DBLSPACE, directory state, call line,
// completeness counts and markers, repeated in passes while a completion action runs.
#pragma once

#include "switcher/switcher.h"

namespace zw {

// Returns when the boot menu may follow; every other way ends the program.
void RunStartCheck(Switcher& s);

// The start directory must be C:\ (the root AUTOEXEC.BAT runs in).
void CheckStartDirectory(Switcher& s);

}  // namespace zw
