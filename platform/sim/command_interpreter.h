// The simulated PC's COMMAND.COM as a child program: "/C SYS X: Y:" makes a diskette
// bootable as MS-DOS's SYS does; any other line ends at once with status 0.
#pragma once

#include <string_view>

#include "platform/sim/pc.h"

namespace sim {

// Runs the line (the tail as Execute takes it); the result is what Execute returns.
zw::DosResult RunCommandInterpreter(Pc& pc, std::string_view tail);

}  // namespace sim
