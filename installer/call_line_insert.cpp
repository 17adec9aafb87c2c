// The call line looked for over whole lines, however long, and inserted in front.
#include "installer/call_line_insert.h"

#include "common/disk/call_line_file.h"
#include "common/disk/dos_path.h"
#include "common/disk/file_ops.h"
#include "common/disk/text_lines.h"
#include "common/first_occurrence.h"

namespace zw {

namespace {

bool Inactive(TextView line) {
    if (line.size() > 0 && line[0] == ';') return true;
    if (line.size() < 3) return false;
    const TextView starts[] = {"REM"_t, "rem"_t, "ECH"_t, "ech"_t};
    for (TextView start : starts)
        if (line[0] == start[0] && line[1] == start[1] && line[2] == start[2]) return true;
    return false;
}

}  // namespace

CallLineSearch FindCallLine(Machine& pc, TextView file) {
    CallLineSearch result;
    const DosResult opened = pc.OpenFile(Asciiz(file), kOpenRead);
    if (!opened.ok() && opened.error() != kErrFileNotFound) EndWithIoError(pc, opened.error());
    if (!opened.ok()) return result;
    TextLineReader reader(pc, opened.ax);
    Text part, first;
    bool more = false;
    while (!result.active && reader.ReadLinePart(first, more)) {
        FirstOccurrence upper(kCallLine, false), lower("zweiwelt zweiwelt"_t, false);
        upper.Feed(first.view());
        lower.Feed(first.view());
        while (more && reader.ReadLinePart(part, more)) {
            upper.Feed(part.view());
            lower.Feed(part.view());
        }
        ++result.lines;
        if (!upper.found() && !lower.found()) continue;
        ++result.matches;
        result.active = !Inactive(first);
        result.line.Assign(result.active ? first.view() : TextView());
    }
    (void)pc.CloseFile(opened.ax);
    return result;
}

// A start file that is missing is made with the call line alone, as the guard makes one from
// an empty file: the installed PC always starts the switcher first.
uint8_t InsertCallLine(Machine& pc, TextView file, TextView scratch) {
    if (FindCallLine(pc, file).active) return kNoChange;
    SetAttributesQuietly(pc, file, kAttrArchive);
    WriteBehindCallLine(pc, file, scratch);
    return kScratchReady;
}

}  // namespace zw
