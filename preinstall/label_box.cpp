// A label box as the kit draws one, from the given rows.
#include "preinstall/label_box.h"

#include "common/screen/frames.h"
#include "common/screen/write_at.h"

namespace zw {

void DrawLabelBox(Console& con, const LabelBox& label) {
    const uint8_t y2 = static_cast<uint8_t>(label.y1 + 2);
    con.SetTextColor(label.style.lines);
    DrawFrame(con, label.x1, label.y1, label.x2, y2, label.style.box);
    if (label.shadow) DrawShadow(con, label.x1, label.y1, label.x2, y2, 0);
    con.SetBackground(label.style.box);
    WriteAt(con, label.textColumn, static_cast<uint8_t>(label.y1 + 1), label.style.text, label.text);
}

}  // namespace zw
