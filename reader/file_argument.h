// The file name LESEN is given: the first parameter of the command tail.
#pragma once

#include "common/text.h"
#include "platform/machine.h"

namespace zw {

// The first parameter, split off as COMMAND.COM splits parameters; empty when there is none.
void FirstParameter(Machine& pc, Text& out);

}  // namespace zw
