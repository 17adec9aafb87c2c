// The search keeps the last characters fed; an occurrence waits for the next character (or
// the line's end) to tell whether the name ends with it.
#include "common/first_occurrence.h"

namespace zw {

bool IsNameCharacter(char c) {
    const uint8_t b = static_cast<uint8_t>(c);
    if (b >= 0x80 || (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z')) return true;
    for (const char* p = ".`!#$%&'()-@^_{}~"; *p; ++p)
        if (c == *p) return true;
    return false;
}

bool FirstOccurrence::WindowEndsWithPattern() const {
    const uint8_t n = pattern_.size();
    if (fed_ < n) return false;
    for (uint8_t i = 0; i < n; ++i)
        if (window_[kLongest - n + i] != pattern_[i]) return false;
    return true;
}

void FirstOccurrence::Feed(char c) {
    if (found()) return;
    if (pending_ != kNone) {
        if (!IsNameCharacter(c)) {
            found_ = pending_;
            return;
        }
        pending_ = kNone;
    }
    for (uint8_t i = 1; i < kLongest; ++i) window_[i - 1] = window_[i];
    window_[kLongest - 1] = c;
    ++fed_;
    if (!WindowEndsWithPattern()) return;
    if (nameEnd_)
        pending_ = fed_ - pattern_.size();
    else
        found_ = fed_ - pattern_.size();
}

void FirstOccurrence::Feed(TextView part) {
    for (uint8_t i = 0; i < part.size(); ++i) Feed(part[i]);
}

void FirstOccurrence::EndOfLine() {
    if (!found() && pending_ != kNone) found_ = pending_;
}

}  // namespace zw
