// The tree copy to drive C: as a program of its own (TREES.EXE on the test machines, the
// same function on the simulated PC); its exit status is the number of files not copied.
#pragma once

#include "platform/machine.h"

namespace zw_trees {

void TreeCopyProgram(zw::Machine& pc);

}  // namespace zw_trees
