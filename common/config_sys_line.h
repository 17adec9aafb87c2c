// The search of C:\CONFIG.SYS for the first line of a kind, which the DoubleSpace and the
// SMARTDRV checks share.
#pragma once

#include <stdint.h>

#include "common/text.h"
#include "platform/machine.h"

namespace zw {

// Told every line in parts of up to 255 characters, first marking a line's first part, and
// asked at the line's end whether it is the line looked for.
class ConfigSysLineTest {
public:
    virtual void Look(TextView part, bool first) = 0;
    virtual bool EndOfLine() = 0;

protected:
    ~ConfigSysLineTest() = default;
};

// Sets C:\CONFIG.SYS to archive only, reads it up to the first line the test takes and gives
// it its own attributes back; line counts from 1. A file that cannot be opened holds none.
bool FindConfigSysLine(Machine& pc, ConfigSysLineTest& test, uint16_t& line);

}  // namespace zw
