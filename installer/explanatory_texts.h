// The blocks of five lines that explain, while a stage runs, what is going on; and the
// tree copy's six, each shown when a directory's running file number reaches its place.
#pragma once

#include <stdint.h>

#include "common/screen/console.h"
#include "common/text.h"

namespace zw {

struct ExplanatoryLine {
    uint8_t colour;
    TextView text;
};

struct ExplanatoryText {
    ExplanatoryLine lines[5];
};

// Rows 9 to 13 of the progress frame's inner window, from column 2, on red.
void ShowExplanatoryText(Console& con, const ExplanatoryText& text);

extern const ExplanatoryText kDosText8, kDosText80;         // C:\DOS, files 8 and 80
extern const ExplanatoryText kWindowsText1, kWindowsText80;  // C:\WINDOWS, files 1 and 80
extern const ExplanatoryText kSystemText1, kSystemText60;    // C:\WINDOWS\SYSTEM, 1 and 60

}  // namespace zw
