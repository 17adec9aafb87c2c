// Drawing a screen table: each step is the console calls that step always was, in the same
// order, so a table leaves the same cells, attribute and cursor as the code it stands for.
#include "common/screen/screen_table.h"

#include "common/screen/cursor.h"
#include "common/screen/frames.h"
#include "common/screen/title_and_message_window.h"

namespace zw {

namespace {

// Steps of one shape share one call: the boxes, the titles and the steps without a value,
// each group in the order of Step.
using BoxStep = void (*)(Console&, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t);
using TitleStep = void (*)(Console&, TextView);
using PlainStep = void (*)(Console&);

void FillArea(Console& con, uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, uint8_t background) {
    con.SetWindow(x1, y1, x2, y2);
    con.SetBackground(background);
    con.ClearWindow();
    SetFullScreenWindow(con);
}
void ClearWindow(Console& con) { con.ClearWindow(); }

constexpr BoxStep kBoxSteps[] = {DrawFrame, DrawDoubleFrame, DrawShadow, FillArea};
constexpr TitleStep kTitleSteps[] = {ShowTitleBar, DrawTitleBox};
constexpr PlainStep kPlainSteps[] = {ClearKeyBand, CursorOff, SetFullScreenWindow, ClearWindow};

uint8_t Index(Step step, Step first) { return static_cast<uint8_t>(static_cast<uint8_t>(step) - static_cast<uint8_t>(first)); }

}  // namespace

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
            case Step::kMessageWindow: OpenMessageWindow(con, e.row); break;
            case Step::kKeyLabel:
                DrawKeyLabel(con, e.column, e.right, LabelStyle{e.colour, e.row, e.bottom}, TextView(e.text));
                break;
            case Step::kFrame:
            case Step::kDoubleFrame:
            case Step::kShadow:
            case Step::kArea:
                kBoxSteps[Index(e.step, Step::kFrame)](con, e.column, e.row, e.right, e.bottom, e.colour);
                break;
            case Step::kTitleBar:
            case Step::kTitleBox: kTitleSteps[Index(e.step, Step::kTitleBar)](con, TextView(e.text)); break;
            default: kPlainSteps[Index(e.step, Step::kKeyBand)](con); break;
        }
    }
}

}  // namespace zw
