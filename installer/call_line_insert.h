// The switcher's call line at the top of a start file: found, or put there through a
// scratch file.
#pragma once

#include <stdint.h>

#include "common/text.h"
#include "platform/machine.h"

namespace zw {

struct CallLineSearch {
    bool active = false;  // an active call line was found
    Text line;            // that line (its first 255 characters); empty when none is active
    uint16_t lines = 0;   // lines read, up to and with the active one
    uint16_t matches = 0; // lines holding the call line, active or not
};

// A line holds the call line when "ZWEIWELT ZWEIWELT" or "zweiwelt zweiwelt" stands anywhere
// in it; it is inactive when it begins with "REM", "rem", "ECH", "ech" or ";". The search
// stops at the first active one.
CallLineSearch FindCallLine(Machine& pc, TextView file);

inline constexpr uint8_t kNoChange = 0, kFileMissing = 1, kScratchReady = 100;

// kScratchReady when scratch now holds the call line and then the file's bytes unchanged (the
// call line alone for a missing file); kNoChange when the file already has an active one.
uint8_t InsertCallLine(Machine& pc, TextView file, TextView scratch);

}  // namespace zw
