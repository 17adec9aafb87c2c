// The fifteen renames that park the leaving system's boot files and bring in the target's.
#pragma once

#include "common/types.h"
#include "platform/machine.h"

namespace zw {

// The leaving set first, slot by slot from live to parking name, then the target set from
// parking to live name; every live name is free before it is reused.
void SwapFileSets(Machine& pc, SystemCode chosen);

}  // namespace zw
