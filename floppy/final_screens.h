// The end of a run that made the floppy: the markers, the final screen with the disk-cache
// note, and the restart into the substitute configuration.
#pragma once

#include "floppy/first_run.h"

namespace zw {

// Never returns: the machine restarts from the hard disk once the floppy is out.
[[noreturn]] void FinishAndRestart(FirstRun& f);

}  // namespace zw
