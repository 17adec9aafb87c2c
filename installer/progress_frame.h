// The frame every stage of the installation works in, and the block of five lines that
// explains to the user what is going on.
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

struct ExplanationLine {
    uint8_t colour;
    TextView text;  // 71 characters, a blank line as blanks
};

// Lines for rows firstRow to firstRow + count - 1 of the frame's inside (9 to 13 for all five).
struct Explanation {
    uint8_t firstRow, count;
    ExplanationLine lines[5];
};

// At column 2 of the frame's inside, on red; the window is left as it was.
void ShowExplanation(Console& con, const Explanation& explanation);

}  // namespace zw
