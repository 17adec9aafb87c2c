// The question after ESC: the End key ends the installation (status 106), the space bar
// goes back to where ESC was pressed.
#pragma once

#include "floppy/first_run.h"

namespace zw {

// Returns after the space bar; the End key ends the program.
void ConfirmAbort(FirstRun& f);

}  // namespace zw
