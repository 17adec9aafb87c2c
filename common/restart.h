// The warm restart: what MS-DOS and a disk cache still hold is written to the disk, the BIOS
// is told to skip its memory test, then the processor is reset through the keyboard
// controller or by the jump to the reset address.
#pragma once

#include "platform/machine.h"

namespace zw {

// Never returns. Callers close their files first and show their wait screens; the flush
// here is only the last safety net.
[[noreturn]] void WarmRestart(Machine& pc);

}  // namespace zw
