// The help text's line table: up to 200 lines of the file, kept in one MS-DOS memory block
// outside the data segment, each line stored with exactly its length and a length byte.
// Draws nothing; the viewer shows what it holds.
#pragma once

#include <stdint.h>

#include "common/text.h"
#include "platform/machine.h"

namespace zw {

inline constexpr uint8_t kHelpLineLimit = 200;

class HelpLines {
public:
    explicit HelpLines(Machine& pc) : pc_(pc) {}
    ~HelpLines() { Free(); }
    HelpLines(const HelpLines&) = delete;
    HelpLines& operator=(const HelpLines&) = delete;

    // Reads the file (a name in the current directory, or a path) line by line up to its
    // end or the 200th line. False when the file cannot be opened.
    bool Load(TextView path);
    uint8_t count() const { return count_; }
    // Line n, 1-based; n outside 1..count gives an empty line.
    void Line(uint8_t n, Text& out);
    void Free();

private:
    void Store(const Text& line);

    Machine& pc_;
    uint16_t segment_ = 0;  // 0: no block held
    uint16_t capacity_ = 0;
    uint16_t used_ = 0;     // bytes after the offset table
    uint8_t count_ = 0;
};

}  // namespace zw
