// The status side's routines the actions call: the boot-sector write of one system's own
// file. Kept here in one place until the program's own arrives beside the status screen.
#pragma once

#include "common/types.h"
#include "repair/repair.h"

namespace zw {

// Loads that system's file from C:\SYSTEME (1 or 5) into the action buffer and writes it.
OwnBootSectorResult WriteOwnBootSector(Repair& r, SystemCode system);

}  // namespace zw
