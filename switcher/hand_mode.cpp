// Hand-mode screens. Until they are built the question keeps the system and the help only
// ends the program with its status.
#include "switcher/hand_mode.h"

namespace zw {

uint8_t ShowHandModeQuestion(Switcher&) { return 0; }

void ShowWin95SwitchHelp(Switcher& s) { EndProgram(s.pc, kExitStartedInWin95Directory); }

}  // namespace zw
