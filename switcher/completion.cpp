// The completion actions a state screen returns, made of the steps in completion_steps.
#include "switcher/completion.h"

#include "switcher/call_line.h"
#include "switcher/completion_steps.h"

namespace zw {

// Every action first makes sure AUTOEXEC.BAT still starts the switcher.
bool RunDosCompletionAction(Switcher& s, StartCheckPass& pass) {
    const uint8_t action = pass.completionAction;
    if (action != 1 && action != 2 && action != 3 && action != 5) return false;
    GuardCallLine(s);
    switch (action) {
    case 1: CompleteActiveBackups(s); break;
    case 2: CompleteActiveBackups(s); RestoreParkedFiles(s); break;
    case 3: SaveAllToRescueFloppy(s); break;
    default: RestoreParkedFiles(s); CompleteActiveBackups(s); break;
    }
    return true;
}

bool RunW95CompletionAction(Switcher& s, StartCheckPass& pass) {
    const uint8_t action = pass.completionAction;
    if (action != 1 && action != 2 && !(action == 5 && s.bootCounter >= 4)) return false;
    GuardCallLine(s);
    switch (action) {
    case 1: RestoreParkedFiles(s); break;
    case 2: CompleteActiveBackups(s); break;
    default: RestoreParkedFiles(s); CompleteActiveBackups(s); break;
    }
    return true;
}

}  // namespace zw
