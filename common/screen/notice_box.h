// The notice box of the waiting screens: a blue area inside a cyan one, in the middle of the
// message window.
#pragma once

#include "common/screen/console.h"

namespace zw {

// Draws both areas and leaves the blue one (18,10 to 62,12) as the window, blue background;
// a notice goes at its column 3, row 2.
void OpenNoticeBox(Console& con);

}  // namespace zw
