// Reading a text file line by line: a line ends at CR LF, CR or LF, the file at its end or
// at Ctrl-Z. A line is either kept to 255 characters, the rest of it skipped, or read whole
// in parts of up to 255 characters. A read that fails ends the program with its error.
#pragma once

#include <stdint.h>

#include "common/text.h"
#include "platform/machine.h"

namespace zw {

class TextLineReader {
public:
    TextLineReader(Machine& pc, uint16_t handle) : pc_(pc), handle_(handle) {}

    // False at the end of the file.
    bool ReadLine(Text& line);

    // The next part of a line; more tells whether the same line goes on in the next call.
    // False at the end of the file, never while a line goes on.
    bool ReadLinePart(Text& part, bool& more);

private:
    // The next byte, or -1 at the end.
    int Next();
    int Peek();

    Machine& pc_;
    uint16_t handle_;
    uint8_t buffer_[128];
    uint8_t filled_ = 0, at_ = 0;
    bool ended_ = false;
    bool inLine_ = false;  // the last part read had more to come
};

}  // namespace zw
