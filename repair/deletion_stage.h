// The uninstall's deletion stage: the disk-tool guards undone, every parking name, backup,
// marker and program file of the system deleted, the recycle bins emptied and the Windows 95
// trees removed. Exactly the files named here go; the user's own files stay.
#pragma once

#include <stdint.h>

#include "repair/repair.h"

namespace zw {

void RunDeletionStage(Repair& r, int16_t& count);

}  // namespace zw
