// The tree copy's six explanations of what is going on, each shown when a directory's
// running file number reaches its place.
#pragma once

#include "installer/progress_frame.h"

namespace zw {

// Rows 9 to 13 of the progress frame's inside (ShowExplanation).
extern const Explanation kDosText8, kDosText80;         // C:\DOS, files 8 and 80
extern const Explanation kWindowsText1, kWindowsText80;  // C:\WINDOWS, files 1 and 80
extern const Explanation kSystemText1, kSystemText60;    // C:\WINDOWS\SYSTEM, 1 and 60

}  // namespace zw
