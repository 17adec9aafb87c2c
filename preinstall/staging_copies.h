// The copies of the installation files into C:\SYSTEME, each shown on the staging screen.
#pragma once

#include <stdint.h>

#include "common/text.h"
#include "preinstall/pre_installer.h"

namespace zw {

// Returns how many of the seven targets exist afterwards. A copy whose source is its own
// target (started from C:\SYSTEME) is left alone and counts when the file is there.
uint8_t CopyInstallationFiles(PreInstaller& p, TextView sourceDirectory);

}  // namespace zw
