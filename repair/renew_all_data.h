// F5 of the status screen: the boot files of C:\ renewed from the backups, the live ones of
// the system whose boot sector is on the disk and the other system's under their parking
// names, then that system's boot sector written again. Which system starts does not change.
#pragma once

#include "repair/repair.h"

namespace zw {

// The F5 screen; returns after N, n or ESC for the status screen to be drawn again.
void RenewAllData(Repair& r);

}  // namespace zw
