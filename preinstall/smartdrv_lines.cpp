// Both rules look at the whole line before anything of it is written.
#include "preinstall/smartdrv_lines.h"

namespace zw {

SmartdrvLine::SmartdrvLine(StartFile file)
    : file_(file),
      upper_(file == StartFile::kConfigSys ? "SMARTDRV"_t : "WIN"_t, false),
      lower_(file == StartFile::kConfigSys ? "smartdrv"_t : "win"_t, false) {}

void SmartdrvLine::Look(TextView part) {
    for (uint8_t i = 0; i < part.size() && firstSeen_ < 3; ++i) first_[firstSeen_++] = part[i];
    upper_.Feed(part);
    lower_.Feed(part);
}

// Remarks, menu lines and ECHO lines load nothing.
bool SmartdrvLine::Active() const {
    if (firstSeen_ > 0)
        for (const char* p = "RrMm;"; *p; ++p)
            if (first_[0] == *p) return false;
    if (firstSeen_ == 3) {
        const bool upper = first_[0] == 'E' && first_[1] == 'C' && first_[2] == 'H';
        const bool lower = first_[0] == 'e' && first_[1] == 'c' && first_[2] == 'h';
        if (upper || lower) return false;
    }
    return true;
}

void SmartdrvLine::EndOfLine() {
    upper_.EndOfLine();
    lower_.EndOfLine();
    if (file_ == StartFile::kConfigSys) {
        if ((upper_.found() || lower_.found()) && Active()) prefix_ = "REM "_t;
        return;
    }
    // The first "WIN", failing that the first "win", must open the line.
    const uint32_t at = upper_.found() ? upper_.at() : lower_.at();
    if (at == 0) prefix_ = "SMARTDRV\r\n"_t;
}

}  // namespace zw
