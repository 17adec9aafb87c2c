// The rules that turn a start file into its proposal, one line at a time: in CONFIG.SYS an
// active line that loads SMARTDRV becomes a remark; in AUTOEXEC.BAT a line that starts
// Windows gets a SMARTDRV line before it, so the disk cache loads after the switcher's
// call. Key words count in all upper or all lower case only. A line is fed in parts, so
// one of any length is judged whole.
#pragma once

#include <stdint.h>

#include "common/first_occurrence.h"
#include "common/text.h"

namespace zw {

enum class StartFile : uint8_t { kConfigSys, kAutoexecBat };

class SmartdrvLine {
public:
    explicit SmartdrvLine(StartFile file);

    // Every part of one line, then EndOfLine.
    void Look(TextView part);
    void EndOfLine();

    // What the proposal writes before the line: "REM ", a line "SMARTDRV", or nothing.
    TextView Prefix() const { return prefix_; }

private:
    bool Active() const;

    StartFile file_;
    FirstOccurrence upper_, lower_;
    uint8_t start_[4] = {};  // the line's first three characters, counted
    TextView prefix_;
};

}  // namespace zw
