// Key labels: shadowed boxes on rows 19 to 21, standing on the blue key band.
#include "common/screen/key_labels.h"

#include "common/screen/frames.h"

namespace zw {

// Column 80 is left as it is; the window afterwards is the blue area under the title bar.
void ClearKeyBand(Console& con) {
    con.SetWindow(1, 19, 79, 23);
    con.SetBackground(1);
    con.SetTextColor(15);
    con.ClearWindow();
    con.SetWindow(1, 6, 80, 23);
}

void DrawKeyLabel(Console& con, uint8_t x1, uint8_t x2, LabelStyle style, TextView text) {
    con.SetTextColor(style.lines);
    DrawFrame(con, x1, 19, x2, 21, style.box);
    DrawShadow(con, x1, 19, x2, 21, 0);
    con.SetBackground(style.box);
    con.SetTextColor(style.text);
    con.GotoXY(static_cast<uint8_t>(x1 + 1), 20);
    con.Write(text);
}

void DrawKeyLabel(Console& con, const KeyLabel& label) {
    DrawKeyLabel(con, label.x1, label.x2, label.style, label.text);
}

}  // namespace zw
