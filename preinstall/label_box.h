// The pre-installer's key labels: the kit's boxes, but on any rows and some without shadow
// (the main screen's blue ones), so each is given whole.
#pragma once

#include <stdint.h>

#include "common/screen/console.h"
#include "common/screen/key_labels.h"
#include "common/text.h"

namespace zw {

struct LabelBox {
    TextView text;
    uint8_t x1, y1, x2;  // three rows from y1
    LabelStyle style;
    bool shadow;
    uint8_t textColumn;  // the text stands on the middle row
};

void DrawLabelBox(Console& con, const LabelBox& label);

}  // namespace zw
