// The switcher's title frame and footer line, drawn by every start-check pass and by the
// boot menu's screens.
#pragma once

#include <stdint.h>

#include "switcher/switcher.h"

namespace zw {

enum class TitleFrameBackground : uint8_t {
    kClearScreen,     // the screen cleared to yellow on blue first
    kKeepBackground,  // drawn over what the screen shows (the boot menu's pattern)
};
void DrawTitleFrame(Switcher& s, TitleFrameBackground background);
void DrawFooter(Switcher& s);

}  // namespace zw
