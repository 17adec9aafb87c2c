// Whether C:\CONFIG.SYS loads the SMARTDRV disk cache, and on which line. The switcher must
// run before the cache from AUTOEXEC.BAT, so a cache started from CONFIG.SYS is in its way.
#pragma once

#include <stdint.h>

#include "common/text.h"
#include "platform/machine.h"

namespace zw {

// Whether a line that begins so is one that loads something: its first character is none of
// R r M m ; and it does not begin with ECH or ech. Needs no more than the first three
// characters.
bool BeginsAsActiveLine(TextView start);

// Reads C:\CONFIG.SYS (set to archive only first) up to its first active call, the whole line
// judged by the proposal's rule (SmartdrvLine); line counts from 1. A file that cannot be
// opened holds none.
bool FindSmartdrvLine(Machine& pc, uint16_t& line);

}  // namespace zw
