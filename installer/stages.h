// The installation sequence: the stages in their fixed order after the system test, each
// floppy stage behind the rescue-floppy test, to the final screen and the restart.
#pragma once

#include "installer/installer.h"

namespace zw {

[[noreturn]] void RunInstallation(Installer& in);

}  // namespace zw
