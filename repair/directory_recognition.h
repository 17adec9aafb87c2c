// How far the Windows 95 trees have come, told from the directories alone.
#pragma once

#include "platform/machine.h"
#include "repair/repair.h"

namespace zw {

// The directories are tested by changing into them; the current directories of C: and D:
// are put back afterwards.
RepairDirState RecogniseRepairDirectories(Machine& pc);

// The status screen's text of a state, 33 characters.
TextView RepairDirStateText(RepairDirState state);

}  // namespace zw
