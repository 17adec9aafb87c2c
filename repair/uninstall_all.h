// F6 of the status screen: the PC taken back to plain MS-DOS with Windows 3.1x. The MS-DOS
// boot sector is written first, so a boot-sector file that cannot be used stops the uninstall
// before any boot file, backup or directory is changed.
#pragma once

#include "repair/repair.h"

namespace zw {

// The F6 screen with its refusals; returns after N, n or ESC.
void UninstallAll(Repair& r);

}  // namespace zw
