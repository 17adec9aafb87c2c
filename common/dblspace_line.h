// Whether C:\CONFIG.SYS names the DoubleSpace driver, and on which line.
#pragma once

#include <stdint.h>

#include "platform/machine.h"

namespace zw {

// Searches each line for "DBLSPACE.SYS" or "dblspace.sys", exactly so; nothing on the line is
// interpreted (a REM line counts). line counts from 1 in a byte, so it wraps after 255.
// Sets C:\CONFIG.SYS to archive only for the reading and gives it its own attributes back;
// a missing file is no finding.
bool FindDblspaceLine(Machine& pc, uint8_t& line);

}  // namespace zw
