// LESEN, the text viewer of the installation medium: shows the text file named on its
// command line in the help viewer's frame, with the help viewer's keys.
#pragma once

#include "platform/machine.h"

namespace zw {

// Exit status 0 after ESC on a shown file, 1 without a file name, 2 for a file not found.
[[noreturn]] void RunLesen(Machine& pc);

}  // namespace zw
