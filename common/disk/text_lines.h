// Reading a text file line by line: a line ends at CR LF, CR or LF, the file at its end or
// at Ctrl-Z; a line is kept to 255 characters and the rest of it skipped.
#pragma once

#include <stdint.h>

#include "common/text.h"
#include "platform/machine.h"

namespace zw {

class TextLineReader {
public:
    TextLineReader(Machine& pc, uint16_t handle) : pc_(pc), handle_(handle) {}

    // False at the end of the file (or at a read error, which ends the reading too).
    bool ReadLine(Text& line);

private:
    // The next byte, or -1 at the end.
    int Next();
    int Peek();

    Machine& pc_;
    uint16_t handle_;
    uint8_t buffer_[128];
    uint8_t filled_ = 0, at_ = 0;
    bool ended_ = false;
};

}  // namespace zw
