// The background pattern of the boot menu and its confirmation screen.
#include "switcher/menu_background.h"

#include "common/screen/cursor.h"
#include "common/screen/frames.h"
#include "common/screen/palette.h"

namespace zw {

namespace {

constexpr TextView kPatternText = " PC-ZWEIWELT "_t;
// 153 repetitions and 10 characters more: 1999 cells, so the last cell is not written and
// nothing scrolls.
constexpr uint8_t kRepetitions = 153, kTailCharacters = 10;

}  // namespace

void DrawMenuBackground(Console& con) {
    CursorOff(con);
    SetFullScreenWindow(con);
    con.SetBackground(kBlue);
    con.ClearWindow();
    con.SetTextColor(kBlack);
    for (uint8_t i = 0; i < kRepetitions; ++i) con.Write(kPatternText);
    for (uint8_t i = 0; i < kTailCharacters; ++i) con.Write(kPatternText[i]);
    con.SetTextColor(kYellow);
}

void RepaintBackgroundRow(Console& con, uint8_t row) {
    SetFullScreenWindow(con);
    con.SetBackground(kBlue);
    con.SetTextColor(kBlack);
    con.GotoXY(1, row);
    // The pattern runs on from the screen's first cell, row after row of 80 cells.
    const uint16_t first = static_cast<uint16_t>((row - 1) * 80);
    for (uint16_t i = 0; i < 78; ++i) con.Write(kPatternText[(first + i) % kPatternText.size()]);
}

}  // namespace zw
