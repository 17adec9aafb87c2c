// How far the Windows 95 trees have come, read from which directories can be made current.
#pragma once

#include <stdint.h>

#include "platform/machine.h"

namespace zw {

enum DirectoryState : uint8_t {
    kDirsMissing = 0,          // C:\DOS or C:\WINDOWS missing
    kNotInstalled = 1,
    kWin95InWindows = 2,       // Windows 95 set up over C:\WINDOWS
    kPreparedOnC = 3,
    kPreparedOnD = 4,
    kSetUpOnC = 5,
    kSetUpOnD = 6,
};

// Ends with C:\ as C:'s current directory.
DirectoryState DetermineDirectoryState(Machine& pc);

}  // namespace zw
