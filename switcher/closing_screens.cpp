// Closing screens of the switcher: a frame on blue over a light grey on black screen.
#include "switcher/closing_screens.h"

#include "common/screen/cursor.h"
#include "common/screen/end_screen.h"
#include "common/screen/frames.h"

namespace zw {

namespace {

constexpr TextView kEndTitleLine =
    "                  <<<<<<<   PC-ZWEIWELT   >>>>>>>                  "_t;

void WriteAt(Console& con, uint8_t column, uint8_t row, uint8_t colour, uint8_t background,
             TextView text) {
    con.SetBackground(background);
    con.SetTextColor(colour);
    con.GotoXY(column, row);
    con.Write(text);
}

// Clears to light grey on black and draws the white double frame on blue.
void DrawClosingFrame(Console& con, uint8_t top, uint8_t bottom) {
    SetFullScreenWindow(con);
    con.SetBackground(0);
    con.SetTextColor(7);
    con.ClearWindow();
    con.SetTextColor(15);
    DrawDoubleFrame(con, 4, top, 76, bottom, 1);
}

// Frame, title line and one white line below it; the cursor goes on under the frame.
[[noreturn]] void ShowOneLineScreen(Switcher& s, TextView titleLine, TextView line,
                                    uint8_t status) {
    Console& con = s.con;
    DrawClosingFrame(con, 2, 5);
    WriteAt(con, 6, 3, 14, 1, titleLine);
    WriteAt(con, 6, 4, 15, 1, line);
    con.SetBackground(0);
    con.SetTextColor(7);
    con.GotoXY(1, 7);
    CursorOn(con);
    EndProgram(s.pc, status);
}

bool MsDosActive(const Switcher& s) { return s.currentSystem == kSystemMsDos; }

}  // namespace

void ShowFinalScreen(Switcher& s) {
    TextView line;
    if (s.startMode == kBootMode)
        line = MsDosActive(s)
                   ? "       DER PC-START IM BETRIEBSSYSTEM MS-DOS WIRD FORTGESETZT.      "_t
                   : "     DER PC-START IM BETRIEBSSYSTEM WINDOWS-95 WIRD FORTGESETZT.    "_t;
    else
        line = MsDosActive(s)
                   ? "      DAS AKTUELLE BETRIEBSSYSTEM MS-DOS WIRD NICHT GEWECHSELT.     "_t
                   : "    DAS AKTUELLE BETRIEBSSYSTEM WINDOWS-95 WIRD NICHT GEWECHSELT.   "_t;
    ShowOneLineScreen(s, "                   <<<<<<<   PC-ZWEIWELT   >>>>>>>                  "_t,
                      line, kExitDone);
}

void ShowSwitcherEndScreen(Switcher& s) {
    Console& con = s.con;
    CursorOn(con);
    DrawClosingFrame(con, 2, 6);
    WriteAt(con, 6, 3, 14, 1, kEndTitleLine);
    WriteAt(con, 6, 4, 14, 1,
            "   Der sekundenschnelle Betriebssystemwechsel auf einer Festplatte."_t);
    WriteAt(con, 6, 5, 14, 1,
            "                              <───────>                            "_t);
    WriteAt(con, 6, 5, 14, 2, " MS-DOS mit WINDOWS 3.1/3.11 "_t);
    WriteAt(con, 46, 5, 15, 2, "  zu WINDOWS 95 und zurück.  "_t);
    DrawEndScreenBox(con, 8);
    con.GotoXY(1, 12);
    EndProgram(s.pc, kExitCancelled);
}

void ShowContinueScreen(Switcher& s) {
    ShowOneLineScreen(
        s, kEndTitleLine,
        MsDosActive(s) ? "      DER PC-START IM BETRIEBSSYSTEM MS-DOS WIRD FORTGESETZT.      "_t
                       : "    DER PC-START IM BETRIEBSSYSTEM WINDOWS-95 WIRD FORTGESETZT.    "_t,
        kExitContinueBoot);
}

void ShowStayScreen(Switcher& s) {
    ShowOneLineScreen(
        s, kEndTitleLine,
        MsDosActive(s) ? "              DER PC BLEIBT IM BETRIEBSSYSTEM MS-DOS.              "_t
                       : "            DER PC BLEIBT IM BETRIEBSSYSTEM WINDOWS-95.            "_t,
        kExitContinueBoot);
}

void ShowSwitchCompletedScreen(Switcher& s) {
    Console& con = s.con;
    DrawClosingFrame(con, 3, 5);
    WriteAt(con, 6, 4, 15, 1,
            MsDosActive(s)
                ? "   PC-ZWEIWELT  STARTET NUN DAS GEWÜNSCHTE BETRIEBSSYSTEM MS-DOS   "_t
                : " PC-ZWEIWELT  STARTET NUN DAS GEWÜNSCHTE BETRIEBSSYSTEM WINDOWS 95 "_t);
    con.SetBackground(0);
    con.SetTextColor(7);
    con.GotoXY(1, 7);
    CursorOn(con);
    EndProgram(s.pc, kExitContinueBoot);
}

}  // namespace zw
