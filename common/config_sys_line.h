// The search of C:\CONFIG.SYS for the first line of a kind, which the DoubleSpace and the
// SMARTDRV checks share.
#pragma once

#include <stdint.h>

#include "common/text.h"
#include "platform/machine.h"

namespace zw {

// Sets C:\CONFIG.SYS to archive only, then reads it up to the first line that matches (each
// line kept to 255 characters); line counts from 1. A file that cannot be opened holds none.
bool FindConfigSysLine(Machine& pc, bool (*matches)(TextView line), uint16_t& line);

}  // namespace zw
