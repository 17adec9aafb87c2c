// A write-behind disk cache: found as its device driver or by its multiplex answer.
#pragma once

#include <stdint.h>

#include "platform/machine.h"

namespace zw {

// What the disk-cache check found.
enum DiskCacheResult : uint8_t {
    kNoDiskCache = 0,
    kDiskCacheMultiplex = 1,  // answered its installation check
    kDiskCacheDevice = 2,     // the character device SMARTAAR opens (loaded as a driver)
};

// The device is tried first, then the multiplex check. Changes nothing.
DiskCacheResult DetectDiskCache(Machine& pc);

// The cache's multiplex interface, for the check and for the commit before a restart.
// CX = EBABh goes with every call: DoubleSpace answers 4A10h as well and ends a caller
// whose CX is anything else.
bool DiskCacheAnswers(Machine& pc);
void CommitDiskCache(Machine& pc);

}  // namespace zw
