// The message window the status screen and the pre-test share: heading, rule and the six
// labels, the directory written over the heading's "???".
#pragma once

#include <stdint.h>

#include "common/screen/console.h"
#include "common/text.h"

namespace zw {

void DrawStatusFrame(Console& con, TextView heading, uint8_t directoryColumn, TextView directory);

}  // namespace zw
