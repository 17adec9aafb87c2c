// The command-level page. It runs nothing: the box is only a frame around the prompt that
// COMMAND.COM prints once the program has ended.
#include "repair/command_page.h"

#include "common/screen/cursor.h"
#include "common/screen/frames.h"
#include "repair/repair_screens.h"

namespace zw {

constexpr uint8_t kEndStatus = 101;

void ShowCommandPage(Repair& r) {
    Console& con = r.con;
    CursorOn(con);
    SetFullScreenWindow(con);
    con.SetBackground(kBlack);
    con.SetTextColor(kYellow);
    con.ClearWindow();
    DrawScreen(con, repair_screens::kCommandPage);

    con.GotoXY(1, 14);
    r.pc.SetCtrlBreak(true);
    EndProgram(r.pc, kEndStatus);
}

}  // namespace zw
