// REPARIER, the repair program: runs from the rescue floppy or as C:\SYSTEME\NOTSTART.EXE.
#pragma once

#include "platform/machine.h"

namespace zw {

// The start sequence and the status screen; ends the program through the machine.
[[noreturn]] void RunReparier(Machine& pc);

}  // namespace zw
