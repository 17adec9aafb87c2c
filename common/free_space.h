// Free space on the hard disks in decimal megabytes (millions of bytes), the way the
// pre-installer and the main installer count it: CD-ROM drives and drives of two sectors per
// cluster or fewer (RAM drives) do not count. Changes nothing.
#pragma once

#include <stdint.h>

#include "platform/machine.h"

namespace zw {

struct FreeSpace {
    int16_t mbFreeC = 0, mbFreeD = 0;  // 0 for a drive absent or not counted
    uint16_t totalMb = 0, freeMb = 0;  // over all counted drives
};

// From C: on, up to and including the first drive MS-DOS does not know.
FreeSpace MeasureFreeSpace(Machine& pc);

}  // namespace zw
