// The guard batch files in C:\DOS: with the three disk tools renamed to .EX-, MS-DOS runs
// these instead, and they only warn and wait for Ctrl+Break.
#pragma once

#include "platform/machine.h"

namespace zw {

// DBLSPACE.BAT, SCANDISK.BAT and DEFRAG.BAT, in this order, each replaced whole (read-only
// ones too); one that cannot be created is skipped without a message.
void WriteGuardFiles(Machine& pc);

}  // namespace zw
