// What the directories say about this PC before the installation: the user's own MS-DOS and
// Windows trees, Windows 95 set up over them, or an earlier installation of this system.
// Changes nothing on disk.
#pragma once

#include <stdint.h>

#include "platform/machine.h"

namespace zw {

enum PriorInstallation : uint8_t {
    kNoPriorInstallation = 0,
    kPreparedOnC = 1,   // C:\DOS-7 and C:\WIN-95
    kPreparedOnD = 2,   // D:\DOS-7 and D:\WIN-95
    kSetUpOnC = 3,      // C:\WIN-95\COMMAND holds an entry
    kSetUpOnD = 4,      // D:\WIN-95\COMMAND holds an entry
};

struct Directories {
    bool baseValid = false;        // C:\DOS and C:\WINDOWS, no Windows 95 in the latter
    bool windows95InWindows = false;
    PriorInstallation prior = kNoPriorInstallation;
};

// Each test is a change of directory; the current directory is the same afterwards.
Directories RecogniseDirectories(Machine& pc);

}  // namespace zw
