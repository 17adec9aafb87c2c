// Where a fixed text first stands in a line that is fed one character at a time, so a line
// of any length is searched without being held whole.
#pragma once

#include <stdint.h>

#include "common/text.h"

namespace zw {

// True for the characters an MS-DOS file name may hold: letters, digits, bytes 80h-FFh, the
// full stop, the backquote and ! # $ % & ' ( ) - @ ^ _ { } ~.
bool IsNameCharacter(char c);

class FirstOccurrence {
public:
    static constexpr uint32_t kNone = 0xFFFFFFFF;
    static constexpr uint8_t kLongest = 17;

    // pattern: at most kLongest characters, exact case. With onlyWhereNameEnds an occurrence
    // counts only at the end of the line or before a character no file name may hold, so a
    // path is never found inside a longer name.
    FirstOccurrence(TextView pattern, bool onlyWhereNameEnds) : pattern_(pattern), nameEnd_(onlyWhereNameEnds) {}

    void Feed(char c);
    void Feed(TextView part);
    void EndOfLine();

    // The offset in the line of the first counting occurrence, or kNone.
    uint32_t at() const { return found_; }
    bool found() const { return found_ != kNone; }

private:
    bool WindowEndsWithPattern() const;

    TextView pattern_;
    bool nameEnd_;
    char window_[kLongest] = {};
    uint32_t fed_ = 0, pending_ = kNone, found_ = kNone;
};

}  // namespace zw
