// The restart screen: a blue box in a cyan one, then "- Warmstart -" below.
#include "switcher/restart_screen.h"

#include "common/restart.h"
#include "common/screen/cursor.h"
#include "common/screen/notice_box.h"
#include "switcher/switcher_screens.h"

namespace zw {

void RestartIntoChosenSystem(Switcher& s) {
    Console& con = s.con;
    CursorOff(con);
    OpenNoticeBox(con);
    namespace ss = switcher_screens;
    DrawScreen(con, ss::kRestart, s.chosenSystem == kSystemWindows95 ? &ss::kWindows95Starts : &ss::kMsDosStarts);
    con.GotoXY(1, 22);
    WarmRestart(s.pc);
}

}  // namespace zw
