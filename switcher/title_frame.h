// The switcher's title frame and footer line, drawn by every start-check pass and by the
// boot menu's screens.
#pragma once

#include "switcher/switcher.h"

namespace zw {

// clearFirst: clear the screen to yellow on blue first; the boot menu draws the frame over
// its background pattern without clearing.
void DrawTitleFrame(Switcher& s, bool clearFirst);
void DrawFooter(Switcher& s);

}  // namespace zw
