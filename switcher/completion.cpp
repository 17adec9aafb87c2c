// The completion actions a state screen returns, made of the steps in completion_steps.
#include "switcher/completion.h"

#include "switcher/completion_steps.h"

namespace zw {

bool RunDosCompletionAction(Switcher& s, StartCheckPass& pass) {
    switch (pass.completionAction) {
    case 1: CompleteActiveBackups(s); break;
    case 2: CompleteActiveBackups(s); RestoreParkedFiles(s); break;
    case 3: SaveAllToRescueFloppy(s); break;
    case 5: RestoreParkedFiles(s); CompleteActiveBackups(s); break;
    default: return false;
    }
    return true;
}

bool RunW95CompletionAction(Switcher& s, StartCheckPass& pass) {
    switch (pass.completionAction) {
    case 1: RestoreParkedFiles(s); break;
    case 2: CompleteActiveBackups(s); break;
    case 5:
        if (s.bootCounter < 4) return false;
        RestoreParkedFiles(s);
        CompleteActiveBackups(s);
        break;
    default: return false;
    }
    return true;
}

}  // namespace zw
