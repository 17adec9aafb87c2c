// The request for a new, formatted diskette in A:, and its test until it passes; ESC on
// either leads to the abort confirmation.
#pragma once

#include "floppy/first_run.h"

namespace zw {

// Returns once an empty, writable diskette is in A:. Under any system but MS-DOS 3 to 6
// only ESC is taken, so the run can only end there.
void RequestNewFloppy(FirstRun& f);

}  // namespace zw
