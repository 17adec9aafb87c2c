// The call line "ZWEIWELT ZWEIWELT" in C:\AUTOEXEC.BAT: the check of every start and the guard
// that puts it back in front.
#include "switcher/call_line.h"

#include "common/disk/call_line_file.h"
#include "common/disk/catalogue.h"
#include "common/disk/dos_path.h"
#include "common/disk/file_ops.h"
#include "common/disk/replace_by_scratch.h"
#include "common/disk/text_lines.h"
#include "common/screen/key_labels.h"
#include "common/screen/key_wait.h"
#include "common/screen/title_and_message_window.h"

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

void WriteWhite(Console& con, uint8_t row, TextView text) { WriteMessageLine(con, row, 15, text); }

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

    OpenMessageWindow(con, 16);
    con.SetTextColor(14);
    con.Write("        >> BITTE WARTEN DER ZWEIWELTAUFRUF WIRD ERST EINGEFÜGT <<        "_t);
    WriteWhite(con, 10, "         Der Aufruf ZWEIWELT ZWEIWELT wurde in der gestarteten          "_t);
    WriteWhite(con, 11, "         AUTOEXEC.BAT nicht gefunden und deshalb neu eingefügt.         "_t);
    WriteMessageLine(con, 14, 16 + 12,
                     "                 Bitte warten und keine Taste drücken.                  "_t);

    if (!Exists(pc, kDirSystemeC)) (void)pc.MakeDirectory(Asciiz(kDirSystemeC));
    WriteBehindCallLine(pc, kAutoexecBat, kScratchAutoexec);
    ReplaceByScratch(pc, kScratchAutoexec, kAutoexecBat);

    OpenMessageWindow(con, 16);
    con.SetTextColor(14);
    if (FirstLineIsCallLine(pc)) {
        con.Write("               >> DER ZWEIWELTAUFRUF WURDE EINGEFÜGT <<                 "_t);
        WriteWhite(con, 10, "         Der Aufruf ZWEIWELT ZWEIWELT wurde in der gestarteten          "_t);
        WriteWhite(con, 11, "                      AUTOEXEC.BAT neu eingefügt.                       "_t);
    } else {
        con.Write("         >> DER ZWEIWELTAUFRUF KONNTE NICHT EINGEFÜGT WERDEN <<         "_t);
        WriteWhite(con, 10, "         Den Aufruf ZWEIWELT ZWEIWELT müssen Sie in der 1. Zeile        "_t);
        WriteWhite(con, 11, "         der AUTOEXEC.BAT mit einem Editor selbst neu eintragen.        "_t);
        WriteWhite(con, 12, "     Wenn diese Zeile fehlt, ist kein Betriebssystemwechsel möglich.    "_t);
    }
    DrawKeyLabel(con, 28, 51, kLabelCyan, " LEERTASTE = weiter."_t);
    WaitForKey(con, kKeySpace);
}

}  // namespace zw
