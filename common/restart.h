// The warm restart: the BIOS is told to skip its memory test, then the processor is reset
// through the keyboard controller or by the jump to the reset address.
#pragma once

#include "platform/machine.h"

namespace zw {

// Never returns. Callers close their files first; nothing is flushed here.
[[noreturn]] void WarmRestart(Machine& pc);

}  // namespace zw
