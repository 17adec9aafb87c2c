// Completion actions. Until they are built an action does nothing.
#include "switcher/completion.h"

namespace zw {

bool RunDosCompletionAction(Switcher&, StartCheckPass&) { return false; }
bool RunW95CompletionAction(Switcher&, StartCheckPass&) { return false; }

}  // namespace zw
