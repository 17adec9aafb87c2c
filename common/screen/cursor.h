// The two cursor shapes the screens use: shown while the user types or the program ends,
// hidden while a screen is shown.
#pragma once

#include "common/screen/console.h"

namespace zw {

void CursorOn(Console& con);
void CursorOff(Console& con);

}  // namespace zw
