// The frame every stage of the installation works in.
#pragma once

#include <stdint.h>

#include "common/screen/console.h"
#include "common/text.h"

namespace zw {

inline constexpr TextView kBackupHeading =
    "         >> ALLE SYSTEMDATEN AUF LAUFWERK C: WERDEN GESICHERT <<         "_t;
inline constexpr TextView kBackupNotice =
    "        Bitte die Installation abwarten und keine Taste drücken.!        "_t;

// Work area blue, the red frame 3,7 to 77,21 with its rules and the two lines at its top,
// cursor hidden; afterwards the window is the frame's inside 4,8 to 76,20, on red.
void DrawProgressFrame(Console& con, TextView heading = kBackupHeading,
                       TextView notice = kBackupNotice);

}  // namespace zw
