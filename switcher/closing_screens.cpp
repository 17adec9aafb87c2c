// Closing screens of the switcher: a frame on blue over a light grey on black screen.
#include "switcher/closing_screens.h"

#include "common/screen/cursor.h"
#include "common/screen/end_screen.h"
#include "common/screen/frames.h"
#include "switcher/switcher_screens.h"

namespace zw {

namespace ss = switcher_screens;

namespace {

// The title line and one white line below it; the cursor goes on under the frame.
[[noreturn]] void ShowOneLineScreen(Switcher& s, TextView titleLine, TextView line,
                                    uint8_t status) {
    Console& con = s.con;
    const TextView lines[] = {titleLine, line};
    DrawScreen(con, ss::kClosingOneLine, lines);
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
    ShowOneLineScreen(s, ss::kFinalTitleLine, line, kExitDone);
}

void ShowSwitcherEndScreen(Switcher& s) {
    Console& con = s.con;
    CursorOn(con);
    DrawScreen(con, ss::kSwitcherEnd);
    DrawEndScreenBox(con, 8);
    con.GotoXY(1, 12);
    EndProgram(s.pc, kExitCancelled);
}

void ShowContinueScreen(Switcher& s) {
    ShowOneLineScreen(
        s, ss::kEndTitleLine,
        MsDosActive(s) ? "      DER PC-START IM BETRIEBSSYSTEM MS-DOS WIRD FORTGESETZT.      "_t
                       : "    DER PC-START IM BETRIEBSSYSTEM WINDOWS-95 WIRD FORTGESETZT.    "_t,
        kExitContinueBoot);
}

void ShowStayScreen(Switcher& s) {
    ShowOneLineScreen(
        s, ss::kEndTitleLine,
        MsDosActive(s) ? "              DER PC BLEIBT IM BETRIEBSSYSTEM MS-DOS.              "_t
                       : "            DER PC BLEIBT IM BETRIEBSSYSTEM WINDOWS-95.            "_t,
        kExitContinueBoot);
}

void ShowSwitchCompletedScreen(Switcher& s) {
    Console& con = s.con;
    const TextView line = MsDosActive(s)
                              ? "   PC-ZWEIWELT  STARTET NUN DAS GEWÜNSCHTE BETRIEBSSYSTEM MS-DOS   "_t
                              : " PC-ZWEIWELT  STARTET NUN DAS GEWÜNSCHTE BETRIEBSSYSTEM WINDOWS 95 "_t;
    DrawScreen(con, ss::kSwitchCompleted, &line);
    con.GotoXY(1, 7);
    CursorOn(con);
    EndProgram(s.pc, kExitContinueBoot);
}

}  // namespace zw
