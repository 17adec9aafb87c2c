// The main screen's tests: the directories the installation needs, an earlier installation,
// the running MS-DOS, and the error count they give. Changes nothing on the disk.
#pragma once

#include "preinstall/pre_installer.h"

namespace zw {

// Windows states.
enum WindowsState : uint8_t { kNoWindows = 0, kWindows3 = 1, kWindows95Tree = 2 };

// Fills the test values of p and its error count.
void RunMachineTests(PreInstaller& p);

}  // namespace zw
