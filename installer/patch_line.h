// One line of a start or INI file pointed at the new trees: "C:\DOS" becomes <drive>\DOS-7
// and "C:\WINDOWS" <drive>\WIN-95. Each path is looked for in upper case, failing that in
// lower case, and only its first occurrence that ends a name is replaced, so "C:\DOSAPPS"
// and an earlier run's "C:\DOS-7" stay as they are. The line is read twice, part by part,
// so a line of any length goes through whole.
#pragma once

#include <stdint.h>

#include "common/disk/catalogue.h"
#include "common/first_occurrence.h"
#include "common/text.h"

namespace zw {

class LineSink {
public:
    virtual void Write(TextView piece) = 0;

protected:
    ~LineSink() = default;
};

class PathsInLine {
public:
    // First reading: every part of the line, then EndOfLine.
    void Look(TextView part);
    void EndOfLine();
    bool changes() const { return dosAt_ != FirstOccurrence::kNone || windowsAt_ != FirstOccurrence::kNone; }

    // Second reading: the same parts again in order, written to out with the paths replaced.
    void Rewrite(TextView part, TextView drive, LineSink& out);

private:
    FirstOccurrence dosUpper_{kDirDos, true}, dosLower_{"c:\\dos"_t, true};
    FirstOccurrence windowsUpper_{kDirWindows, true}, windowsLower_{"c:\\windows"_t, true};
    uint32_t dosAt_ = FirstOccurrence::kNone, windowsAt_ = FirstOccurrence::kNone;
    uint32_t rewritten_ = 0;  // characters of the line already gone through Rewrite
    uint8_t skip_ = 0;        // characters of a replaced path still to leave out
};

}  // namespace zw
