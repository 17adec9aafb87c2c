// The user's CONFIG.SYS and AUTOEXEC.BAT back in place of the installation's short ones.
#pragma once

#include "common/screen/console.h"
#include "platform/machine.h"

namespace zw {

// Each rename and erase is tried once; a failure leaves "[F]" (rename) or "[FE]" (erase) at
// the cursor and the next one is tried.
void RestoreStartFiles(Machine& pc, Console& con);

}  // namespace zw
