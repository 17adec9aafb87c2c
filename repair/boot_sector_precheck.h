// The boot-sector pre-test: which system's files are live, told from the parked sets,
// against the system the boot sector starts; Enter writes the saved sector of the live files.
#pragma once

#include <stdint.h>

#include "common/types.h"
#include "repair/repair.h"

namespace zw {

enum PreTestMode : uint8_t {
    kPreTestAtStart = 0,    // Space leaves it
    kPreTestOnLeaving = 1,  // ESC leaves it
};

// The system whose files are live: Windows 95 when the parked MS-DOS set is complete,
// MS-DOS when the parked Windows 95 set is (this one wins when both are), else unknown.
SystemCode ActiveSetState(Machine& pc);

// Shown only while a Windows 95 tree is installed (directory state 5 or 6); returns at once
// otherwise.
void ShowPreTest(Repair& r, PreTestMode mode);

}  // namespace zw
