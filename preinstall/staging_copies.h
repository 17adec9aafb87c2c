// The copies of the installation files into C:\SYSTEME, each shown on the staging screen.
#pragma once

#include <stdint.h>

#include "common/text.h"
#include "preinstall/pre_installer.h"

namespace zw {

// One file's copy: the target deleted, the source (given attributes 32) copied to the
// staging's scratch file, which takes the target's place whole. True when the target exists
// afterwards. A source that is its own target is left alone.
bool StageCopy(Machine& pc, TextView source, TextView target);

// Returns how many of the seven targets exist afterwards. A copy whose source is its own
// target (started from C:\SYSTEME) is left alone and counts when the file is there.
uint8_t CopyInstallationFiles(PreInstaller& p, TextView sourceDirectory);

}  // namespace zw
