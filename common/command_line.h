// The command tail, split into parameters the way COMMAND.COM splits them.
#pragma once

#include <stdint.h>

#include "platform/machine.h"

namespace zw {

// Parameters are separated by blanks, tabs, commas, semicolons and equals signs.
uint8_t CountParameters(const char* tail, uint8_t length);
uint8_t CountParameters(Machine& pc);

}  // namespace zw
