// The shared parts of the F5 and F6 screens.
#include "repair/action_screen.h"

#include "common/screen/frames.h"
#include "common/screen/rule_line.h"
#include "common/screen/write_at.h"
#include "repair/counted_files.h"
#include "repair/repair_screens.h"

namespace zw {

namespace {


void Blank(Console& con, uint8_t column, uint8_t row, uint8_t width, uint8_t background) {
    Text blanks;
    for (uint8_t i = 0; i < width; ++i) blanks.AppendTruncating(' ');
    con.SetBackground(background);
    WriteAt(con, column, row, 15, blanks);
}

}  // namespace

void WriteOn(Console& con, uint8_t background, uint8_t column, uint8_t row, uint8_t colour,
             TextView text) {
    con.SetBackground(background);
    WriteAt(con, column, row, colour, text);
}

void DrawActionFrame(Console& con, TextView heading) {
    con.SetWindow(1, 6, 80, 23);
    con.SetBackground(kBlue);
    con.SetTextColor(15);
    con.ClearWindow();
    DrawScreen(con, repair_screens::kActionFrame, &heading);
}

void ShowLock(Repair& r, LockedAction action) {
    const LockLines lines = LockLinesOf(r, action);
    WriteOn(r.con, kRed, 7, 14, 14, lines.lock);
    WriteOn(r.con, kCyan, 7, 15, 0, lines.hint);
    CursorOff(r.con);
}

void ShowActionStarted(Console& con, TextView waitLine) {
    CursorOff(con);
    for (uint8_t row = 19; row <= 22; ++row) Blank(con, 1, row, 80, kBlue);
    for (uint8_t row = 23; row <= 24; ++row) {
        Blank(con, 1, row, 22, kBlue);
        Blank(con, 58, row, 22, kBlue);
    }
    Blank(con, 7, 14, 70, kLightGrey);
    WriteOnGrey(con, 7, 15, 8 + 16, waitLine);
    ShowProgressLineStart(con);
}

}  // namespace zw
