// The test-result screen (F2 on the main screen): the start conditions of the installation
// and what the quick test found for each.
#pragma once

#include "preinstall/pre_installer.h"

namespace zw {

// True after "l", which goes on with the staging whatever was found; false after ESC.
bool ShowTestResult(PreInstaller& p);

}  // namespace zw
