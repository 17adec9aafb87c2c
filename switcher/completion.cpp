// Completion after Windows 95's set-up. Until it is built the state screens find nothing to do.
#include "switcher/completion.h"

namespace zw {

uint8_t ShowDosStateScreen(Switcher&, StartCheckPass&) { return 0; }

uint8_t ShowW95StateScreen(Switcher&, StartCheckPass&) { return 0; }

void CountWindows95Start(Switcher&) {}

void CheckWin95DosFiles(Switcher&, StartCheckPass&) {}

bool RunDosCompletionAction(Switcher&, StartCheckPass&) { return false; }

bool RunW95CompletionAction(Switcher&, StartCheckPass&) { return false; }

}  // namespace zw
