// The hint that a disk cache is active: it slows the installation down and may hold back
// what is written to the rescue floppy. Only a hint: it counts as no warning.
#pragma once

#include "preinstall/pre_installer.h"

namespace zw {

// Returns at once without a cache, else after the space bar.
void ShowDiskCacheNotice(PreInstaller& p);

}  // namespace zw
