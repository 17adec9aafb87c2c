// The restart screen: a blue box in a cyan one, then "- Warmstart -" below.
#include "switcher/restart_screen.h"

#include "common/restart.h"
#include "common/screen/cursor.h"
#include "common/screen/frames.h"
#include "common/screen/notice_box.h"

namespace zw {

void RestartIntoChosenSystem(Switcher& s) {
    Console& con = s.con;
    CursorOff(con);
    OpenNoticeBox(con);
    con.SetTextColor(15);
    con.GotoXY(3, 2);
    con.Write(s.chosenSystem == kSystemWindows95 ? "     WINDOWS 95 WIRD NUN AKTIVIERT.."_t
                                                 : "    MS-DOS WIRD NUN WIEDER AKTIVIERT."_t);
    SetFullScreenWindow(con);
    con.SetBackground(3);
    con.SetTextColor(11);
    con.GotoXY(34, 13);
    con.Write("- Warmstart -"_t);
    con.GotoXY(1, 22);
    WarmRestart(s.pc);
}

}  // namespace zw
