// The reader's main sequence: the file name from the command line, the viewer, and the
// screen left clear for the command prompt.
#include "common/help_viewer.h"
#include "common/screen/cursor.h"
#include "common/screen/key_labels.h"
#include "common/screen/key_wait.h"
#include "common/screen/title_and_message_window.h"
#include "common/types.h"
#include "reader/file_argument.h"
#include "reader/lesen.h"

namespace zw {

namespace {

constexpr TextView kReaderTitle = " LESEN - TEXTDATEIEN VON PC-ZWEIWELT ANSEHEN"_t;
constexpr uint8_t kShown = 0, kNoName = 1, kNotFound = 2;

void ShowUsage(Console& con) {
    ShowTitleBar(con, kReaderTitle);
    OpenMessageWindow(con, 14);
    WriteMessageLine(con, 8, 14, "           >>> BITTE GEBEN SIE DEN NAMEN EINER TEXTDATEI AN. <<<         "_t);
    WriteMessageLine(con, 10, 15, "   Aufruf:   LESEN DATEINAME                                             "_t);
    WriteMessageLine(con, 11, 15, "   Beispiel: LESEN VORWORT.TXT                                           "_t);
    WriteMessageLine(con, 13, 11, "  Im Text blättern Sie mit den Pfeiltasten, Bild↑-Bild↓, Pos1 und Ende.  "_t);
    DrawKeyLabel(con, kLabelEscCancel);
    WaitForKey(con, kKeyEsc);
}

// Light grey on black, the cursor on at the top: as the command prompt wants the screen.
[[noreturn]] void ClearAndEnd(Machine& pc, Console& con, uint8_t status) {
    con.SetWindow(1, 1, 80, 25);
    con.SetBackground(0);
    con.SetTextColor(7);
    con.ClearWindow();
    CursorOn(con);
    EndProgram(pc, status);
}

}  // namespace

void RunLesen(Machine& pc) {
    Console con(pc);
    Text name;
    FirstParameter(pc, name);
    if (name.empty()) {
        CursorOff(con);
        ShowUsage(con);
        ClearAndEnd(pc, con, kNoName);
    }
    const bool shown = ShowTextFile(pc, con, name, 0);
    ClearAndEnd(pc, con, shown ? kShown : kNotFound);
}

}  // namespace zw
