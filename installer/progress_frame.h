// The progress frame the installation's stages work in: the red window with its heading and
// its request not to press a key, the cursor hidden, and the inner window for the stage.
#pragma once

#include "common/screen/console.h"

namespace zw {

// Leaves the output window at the frame's inside, 4,8 to 76,20, on red: the stage's
// coordinates are relative to it.
void DrawProgressFrame(Console& con);

}  // namespace zw
