// The closing screen of an orderly end after an abort or a refused start: the program's end
// title in a white double box on blue, an empty single-line box below, exit status 101.
#include "common/screen/end_screen.h"

#include "common/screen/cursor.h"
#include "common/screen/screen_table.h"

namespace zw {
namespace {

constexpr uint8_t kEndScreenExit = 101;

// The lower box is four written lines, not a frame: its inside keeps the black background.
constexpr TextView kLowerBox[4] = {
    "┌────────────────────────────────────────────────────────────────────────────┐"_t,
    "│                                                                            │"_t,
    "│                                                                            │"_t,
    "└────────────────────────────────────────────────────────────────────────────┘"_t,
};

using namespace screen;

// The screen cleared to light grey on black, the title (slot 0) in its box.
constexpr ScreenEntry kEndScreen[] = {
    TextColour(kLightGrey),
    Area(1, 1, 80, 25, kBlack),
    TextColour(kWhite),
    DoubleFrame(4, 2, 76, 4, kBlue),
    Background(kBlue),
    Slot(6, 3, kYellow, 0),
};

}  // namespace

void DrawEndScreenBox(Console& con, uint8_t top) {
    con.SetBackground(kBlack);
    con.SetTextColor(kWhite);
    for (uint8_t i = 0; i < 4; ++i) {
        con.GotoXY(2, static_cast<uint8_t>(top + i));
        con.Write(kLowerBox[i]);
    }
}

void ShowEndScreen(Machine& pc, Console& con, TextView endTitle) {
    DrawScreen(con, kEndScreen, &endTitle);
    DrawEndScreenBox(con, 6);
    con.GotoXY(1, 11);
    CursorOn(con);
    EndProgram(pc, kEndScreenExit);
}

// The end screen clears to light grey on black itself.
void CancelToEndScreen(Machine& pc, Console& con, TextView endTitle) {
    CursorOn(con);
    ShowEndScreen(pc, con, endTitle);
}

}  // namespace zw
