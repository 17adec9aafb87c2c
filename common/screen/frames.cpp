// Full-screen window, framed boxes, shadows and the two cursor shapes. The order of window
// changes is fixed: a box is cleared inside its own window, then drawn and left with the
// whole screen as the window.
#include "common/screen/screen_kit.h"
#include "common/screen/text_mode.h"

namespace zw {
namespace {

struct BoxCharacters {
    uint8_t topLeft, topRight, bottomLeft, bottomRight, horizontal, vertical;
};
constexpr BoxCharacters kSingleLine{218, 191, 192, 217, 196, 179};
constexpr BoxCharacters kDoubleLine{201, 187, 200, 188, 205, 186};

void WriteAt(Console& con, int column, int row, uint8_t character) {
    con.GotoXY(static_cast<uint8_t>(column), static_cast<uint8_t>(row));
    con.Write(static_cast<char>(character));
}

void DrawBox(Console& con, uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, uint8_t background,
             const BoxCharacters& box) {
    const uint8_t remembered = static_cast<uint8_t>(con.attribute() >> 4);
    SetFullScreenWindow(con);
    con.SetWindow(x1, y1, x2, y2);
    con.SetBackground(background);
    con.ClearWindow();
    SetFullScreenWindow(con);

    WriteAt(con, x1, y1, box.topLeft);
    WriteAt(con, x2, y1, box.topRight);
    con.GotoXY(static_cast<uint8_t>(x1 + 1), y1);
    for (int i = 0; i < x2 - x1 - 1; ++i) con.Write(static_cast<char>(box.horizontal));
    WriteAt(con, x1, y2, box.bottomLeft);
    WriteAt(con, x2, y2, box.bottomRight);
    con.GotoXY(static_cast<uint8_t>(x1 + 1), y2);
    for (int i = 0; i < x2 - x1 - 1; ++i) con.Write(static_cast<char>(box.horizontal));
    for (int row = y1 + 1; row <= y2 - 1; ++row) {
        WriteAt(con, x1, row, box.vertical);
        WriteAt(con, x2, row, box.vertical);
    }
    con.SetBackground(remembered);
}

}  // namespace

void SetFullScreenWindow(Console& con) {
    switch (TextModeWord(con.pc())) {
    case 1: con.SetWindow(1, 1, 40, 25); break;
    case 3: con.SetWindow(1, 1, 80, 25); break;
    case 257: con.SetWindow(1, 1, 40, 50); break;
    case 259: con.SetWindow(1, 1, 80, 50); break;
    default: break;  // a mode the layouts were not made for: leave the window alone
    }
}

void DrawFrame(Console& con, uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, uint8_t background) {
    DrawBox(con, x1, y1, x2, y2, background, kSingleLine);
}

void DrawDoubleFrame(Console& con, uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2,
                     uint8_t background) {
    DrawBox(con, x1, y1, x2, y2, background, kDoubleLine);
}

// Two columns wide and one row deep, offset two right and one down; the box's own window is
// set only so the window history matches the boxes, nothing is cleared.
void DrawShadow(Console& con, uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, uint8_t colour) {
    const uint8_t remembered = static_cast<uint8_t>(con.attribute() >> 4);
    SetFullScreenWindow(con);
    con.SetWindow(x1, y1, x2, y2);
    con.SetBackground(colour);
    SetFullScreenWindow(con);

    for (int column = x1 + 2; column <= x2 + 1; ++column) WriteAt(con, column, y2 + 1, ' ');
    for (int row = y1 + 1; row <= y2 + 1; ++row) {
        WriteAt(con, x2 + 1, row, ' ');
        con.Write(' ');
    }
    con.SetBackground(remembered);
}

void CursorOn(Console& con) { con.pc().SetCursorShape(0x0304); }   // scan lines 3 to 4
void CursorOff(Console& con) { con.pc().SetCursorShape(0x0900); }  // start below end: hidden

}  // namespace zw
