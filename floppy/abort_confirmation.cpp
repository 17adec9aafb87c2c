// The abort confirmation and the closing screen of a confirmed abort.
#include "floppy/abort_confirmation.h"

#include "common/screen/cursor.h"
#include "common/screen/end_screen.h"
#include "common/screen/frames.h"
#include "common/screen/key_wait.h"
#include "common/screen/write_at.h"
#include "common/types.h"

namespace zw {

namespace {

constexpr uint8_t kBlink = 16;

void ClearRows(Console& con, uint8_t top, uint8_t bottom) {
    con.SetWindow(1, top, 80, bottom);
    con.SetBackground(1);
    con.SetTextColor(15);
    con.ClearWindow();
    SetFullScreenWindow(con);
}

// A single-line box of written lines, with no background of its own beyond red.
void DrawPlainBox(Console& con, uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2) {
    con.SetTextColor(14);
    DrawFrame(con, x1, y1, x2, y2, 4);
}

[[noreturn]] void EndAborted(FirstRun& f) {
    Console& con = f.con;
    con.SetWindow(1, 1, 80, 25);
    con.SetBackground(0);
    con.SetTextColor(7);
    con.ClearWindow();
    con.SetTextColor(15);
    DrawDoubleFrame(con, 2, 2, 78, 4, 1);
    con.SetBackground(1);
    WriteAt(con, 4, 3, 14, "           DAS GESTARTETE PROGRAMM WURDE VORZEITIG ABGEBROCHEN"_t);
    DrawEndScreenBox(con, 6);
    con.GotoXY(1, 11);
    CursorOn(con);
    EndProgram(f.pc, kFirstRunAborted);
}

}  // namespace

void ConfirmAbort(FirstRun& f) {
    Console& con = f.con;
    ClearRows(con, 6, 25);
    ClearRows(con, 6, 23);
    con.SetTextColor(11 + kBlink);
    DrawFrame(con, 3, 7, 77, 22, 3);
    con.SetTextColor(15);
    DrawDoubleFrame(con, 5, 8, 75, 21, 4);
    DrawShadow(con, 3, 7, 77, 22, 0);
    con.SetBackground(4);
    WriteAt(con, 6, 10, 14, "  ACHTUNG !  EIN VORZEITIGER ABBRUCH BEENDET HIER DIE INSTALLATION.  "_t);
    WriteAt(con, 6, 11, 14, "  ═════════════════════════════════════════════════════════════════  "_t);
    WriteAt(con, 6, 13, 15, "         BITTE DIE LEERTASTE DRÜCKEN UND WEITER IM PROGRAMM.         "_t);
    WriteAt(con, 6, 15, 15, "   Die ZWEIWELT-NOTSTARTDISKETTE ist für die weitere Installation    "_t);
    WriteAt(con, 6, 16, 15, "    zwingend notwendig, denn Datensicherheit ist oberstes Gebot.     "_t);
    WriteAt(con, 25, 13, 14 + kBlink, "LEERTASTE"_t);
    WriteAt(con, 31, 19, 14, "────>"_t);
    DrawPlainBox(con, 7, 18, 30, 20);
    DrawPlainBox(con, 36, 18, 73, 20);
    con.SetBackground(4);
    WriteAt(con, 8, 19, 14, " ENDE-TASTE = Abbruch "_t);
    WriteAt(con, 37, 19, 14, " Aber mein Vorschlag die LEERTASTE."_t);
    // The End key's scan code is also the letter O.
    if (WaitForKey(con, kKeySpace, kKeyEnd) == kKeyEnd) EndAborted(f);
    ClearRows(con, 6, 23);
}

}  // namespace zw
