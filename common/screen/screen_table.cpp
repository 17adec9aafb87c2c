// Drawing a screen table: each step is the console calls that step always was, in the same
// order, so a table leaves the same cells, attribute and cursor as the code it stands for.
#include "common/screen/screen_table.h"

#include "common/screen/cursor.h"
#include "common/screen/frames.h"
#include "common/screen/title_and_message_window.h"

namespace zw {

void DrawScreen(Console& con, const ScreenEntry* entries, size_t count, const TextView* slots) {
    for (size_t i = 0; i < count; ++i) {
        const ScreenEntry& e = entries[i];
        switch (e.step) {
            case Step::kText:
            case Step::kSlot:
                con.SetTextColor(e.colour);
                con.GotoXY(e.column, e.row);
                con.Write(e.step == Step::kText ? TextView(e.text) : slots[e.right]);
                break;
            case Step::kTextColour: con.SetTextColor(e.colour); break;
            case Step::kBackground: con.SetBackground(e.colour); break;
            case Step::kFrame: DrawFrame(con, e.column, e.row, e.right, e.bottom, e.colour); break;
            case Step::kDoubleFrame: DrawDoubleFrame(con, e.column, e.row, e.right, e.bottom, e.colour); break;
            case Step::kShadow: DrawShadow(con, e.column, e.row, e.right, e.bottom, e.colour); break;
            case Step::kArea:
                con.SetWindow(e.column, e.row, e.right, e.bottom);
                con.SetBackground(e.colour);
                con.ClearWindow();
                SetFullScreenWindow(con);
                break;
            case Step::kTitleBar: ShowTitleBar(con, TextView(e.text)); break;
            case Step::kTitleBox: DrawTitleBox(con, TextView(e.text)); break;
            case Step::kMessageWindow: OpenMessageWindow(con, e.row); break;
            case Step::kKeyBand: ClearKeyBand(con); break;
            case Step::kKeyLabel:
                DrawKeyLabel(con, e.column, e.right, LabelStyle{e.colour, e.row, e.bottom}, TextView(e.text));
                break;
            case Step::kCursorOff: CursorOff(con); break;
        }
    }
}

}  // namespace zw
