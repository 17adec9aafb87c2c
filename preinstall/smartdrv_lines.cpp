// Both rules look at the whole line before anything of it is written.
#include "preinstall/smartdrv_lines.h"

#include "preinstall/smartdrv_line.h"

namespace zw {

SmartdrvLine::SmartdrvLine(StartFile file)
    : file_(file),
      upper_(file == StartFile::kConfigSys ? "SMARTDRV"_t : "WIN"_t, false),
      lower_(file == StartFile::kConfigSys ? "smartdrv"_t : "win"_t, false) {}

void SmartdrvLine::Look(TextView part) {
    for (uint8_t i = 0; i < part.size() && start_[0] < 3; ++i) start_[1 + start_[0]++] = static_cast<uint8_t>(part[i]);
    upper_.Feed(part);
    lower_.Feed(part);
}

// Remarks, menu lines and ECHO lines load nothing.
bool SmartdrvLine::Active() const { return BeginsAsActiveLine(TextView(start_)); }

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
