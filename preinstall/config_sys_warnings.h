// The two warnings about C:\CONFIG.SYS: DoubleSpace loaded, and SMARTDRV loaded before the
// switcher could run. Each found counts as a warning of the pass; the user goes on with ESC.
#pragma once

#include "preinstall/pre_installer.h"

namespace zw {

void WarnOfDblspace(PreInstaller& p);
// ENTER there writes the proposal files C:\CONFIG.NEU and C:\AUTOEXEC.NEU.
void WarnOfSmartdrvInConfigSys(PreInstaller& p);

}  // namespace zw
