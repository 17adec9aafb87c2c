// The program's title bar and the standard red message window below it.
#pragma once

#include <stdint.h>

#include "common/screen/console.h"
#include "common/text.h"

namespace zw {

// Clears the screen to blue and draws the title box.
void ShowTitleBar(Console& con, TextView title);
// The title bar's box and title alone, drawn over what the screen shows.
void DrawTitleBox(Console& con, TextView title);
// Rows 6 to 23 blue, the red double frame to lastRow; the cursor waits at the heading.
void OpenMessageWindow(Console& con, uint8_t lastRow);
// A line of the message window: column 4 of row, in colour on the window's red.
void WriteMessageLine(Console& con, uint8_t row, uint8_t colour, TextView text);
// A message line of a label and a directory; a directory too long for the window is cut
// before the frame, ".." standing for the rest, so it never runs over the frame.
void WriteDirectoryLine(Console& con, uint8_t row, uint8_t colour, TextView label,
                        TextView directory);

}  // namespace zw
