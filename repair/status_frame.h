// The message window the status screen and the pre-test share: heading, rule and the six
// labels, the directory written over the heading's "???".
#pragma once

#include "common/screen/screen_table.h"

namespace zw {

// heading: repair_screens::kStatusHeading or kPreTestHeading.
void DrawStatusFrame(Console& con, const ScreenEntry (&heading)[2], TextView directory);

}  // namespace zw
