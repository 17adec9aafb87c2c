// The call line "ZWEIWELT ZWEIWELT" in C:\AUTOEXEC.BAT: the check of every start and the guard
// that puts it back in front.
#include "switcher/call_line.h"

#include "common/disk/call_line_file.h"
#include "common/disk/catalogue.h"
#include "common/disk/dos_path.h"
#include "common/disk/file_ops.h"
#include "common/disk/replace_by_scratch.h"
#include "common/disk/text_lines.h"
#include "common/screen/key_wait.h"
#include "switcher/start_check_screens.h"

namespace zw {

namespace {

bool BeginsWithCallLine(TextView line) { return Find(line, kCallLine) == 0; }

// The lines of AUTOEXEC.BAT, each told to visit with its number; false when it cannot be
// opened. Lines are read only to their first 255 characters, enough to see how they begin,
// and counted in 32 bits: a file of more than 65 535 lines must not wrap the count. The file
// gets its own attributes back.
template <typename Visit>
bool ForEachLine(Machine& pc, Visit visit) {
    const uint8_t attributes = ArchiveForReading(pc, kAutoexecBat);
    const DosResult opened = pc.OpenFile(Asciiz(kAutoexecBat), kOpenRead);
    if (opened.ok()) {
        TextLineReader reader(pc, opened.ax);
        Text line;
        for (uint32_t k = 1; reader.ReadLine(line) && visit(k, line.view()); ++k) {
        }
        (void)pc.CloseFile(opened.ax);
    }
    GiveAttributesBack(pc, kAutoexecBat, attributes);
    return opened.ok();
}

uint32_t CountLines(Machine& pc, bool& opened) {
    uint32_t n = 0;
    opened = ForEachLine(pc, [&](uint32_t, TextView) { return ++n, true; });
    return n;
}

bool FirstLineIsCallLine(Machine& pc) {
    bool first = false;
    ForEachLine(pc, [&](uint32_t, TextView line) { return first = BeginsWithCallLine(line), false; });
    return first;
}

}  // namespace

uint8_t CheckCallLine(Switcher& s) {
    bool opened = false;
    const uint32_t n = CountLines(s.pc, opened);
    uint8_t missing = 1;
    if (opened)
        ForEachLine(s.pc, [&](uint32_t k, TextView line) {
            if (BeginsWithCallLine(line) && k < n) missing = 0;
            return true;
        });
    return missing;
}

void GuardCallLine(Switcher& s) {
    Machine& pc = s.pc;
    Console& con = s.con;
    bool opened = false;
    const uint32_t n = CountLines(pc, opened);
    if (!opened || (n > 1 && FirstLineIsCallLine(pc))) return;

    DrawScreen(con, start_check_screens::kCallLineWait);

    if (!Exists(pc, kDirSystemeC)) (void)pc.MakeDirectory(Asciiz(kDirSystemeC));
    WriteBehindCallLine(pc, kAutoexecBat, kScratchAutoexec);
    ReplaceByScratch(pc, kScratchAutoexec, kAutoexecBat);

    if (FirstLineIsCallLine(pc))
        DrawScreen(con, start_check_screens::kCallLineInserted);
    else
        DrawScreen(con, start_check_screens::kCallLineNotInserted);
    WaitForKey(con, kKeySpace);
}

}  // namespace zw
