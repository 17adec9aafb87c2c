// The program's title bar and the standard red message window below it.
#include "common/screen/title_and_message_window.h"

#include "common/screen/frames.h"
#include "common/screen/palette.h"

namespace zw {

void ShowTitleBar(Console& con, TextView title) {
    con.SetWindow(1, 1, 80, 25);
    con.SetBackground(kBlue);
    con.SetTextColor(kYellow);
    con.ClearWindow();
    DrawTitleBox(con, title);
}

void DrawTitleBox(Console& con, TextView title) {
    con.SetTextColor(kYellow);
    DrawDoubleFrame(con, 9, 2, 71, 4, kRed);
    DrawShadow(con, 9, 2, 71, 4, kBlack);
    con.SetBackground(kRed);
    con.SetTextColor(kWhite);
    con.GotoXY(11, 3);
    con.Write(title);
}

// Leaves the cursor at the heading's place in yellow on red; the caller writes the rest.
void OpenMessageWindow(Console& con, uint8_t lastRow) {
    con.SetWindow(1, 6, 80, 23);
    con.SetBackground(kBlue);
    con.SetTextColor(kWhite);
    con.ClearWindow();
    con.SetBackground(kRed);
    con.SetTextColor(kLightCyan);
    DrawDoubleFrame(con, 3, 7, 77, lastRow, kRed);
    DrawShadow(con, 3, 7, 77, lastRow, kBlack);
    con.SetBackground(kRed);
    con.SetTextColor(kYellow);
    con.GotoXY(4, 8);
}

void WriteMessageLine(Console& con, uint8_t row, uint8_t colour, TextView text) {
    con.SetTextColor(colour);
    con.GotoXY(4, row);
    con.Write(text);
}

void WriteDirectoryLine(Console& con, uint8_t row, uint8_t colour, TextView label,
                        TextView directory) {
    constexpr uint8_t kWidth = 73;  // columns 4 to 76, inside the frame
    Text line;
    line.Assign(label);
    const uint8_t room = static_cast<uint8_t>(kWidth - line.size());
    if (directory.size() > room) {
        for (uint8_t i = 0; i + 2 < room; ++i) line.AppendTruncating(directory[i]);
        line.AppendTruncating(".."_t);
    } else {
        line.AppendTruncating(directory);
    }
    WriteMessageLine(con, row, colour, line);
}

}  // namespace zw
