// Completion of the saved data after Windows 95's set-up: the state screens, the boot
// counter and the completion actions of each start-check pass.
#pragma once

#include "switcher/switcher.h"

namespace zw {

// State screens; each returns a completion action, 0 when nothing is to be done.
uint8_t ShowDosStateScreen(Switcher& s, StartCheckPass& pass);
uint8_t ShowW95StateScreen(Switcher& s, StartCheckPass& pass);
// Counts this start with the boot counter markers W1 to W4 (Windows 95 active).
void CountWindows95Start(Switcher& s);
// Checks that Windows 95's copies of the MS-DOS start files are still there.
void CheckWin95DosFiles(Switcher& s, StartCheckPass& pass);
// Carry out a completion action; false when the action does nothing but start a new pass.
bool RunDosCompletionAction(Switcher& s, StartCheckPass& pass);
bool RunW95CompletionAction(Switcher& s, StartCheckPass& pass);

}  // namespace zw
