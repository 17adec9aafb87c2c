// The completion actions after Windows 95's set-up, as a state screen returns them:
// MS-DOS active 1 backups, 2 backups then parked files, 3 save all to the rescue floppy,
// 5 parked files then backups; Windows 95 active 1 parked files, 2 backups, 5 parked files
// then backups (with boot counter 4). Each step gets a file of its own when it is built
// (completing the active system's backups, restoring the parked files, the floppy save).
#pragma once

#include "switcher/switcher.h"

namespace zw {

// Carry out the pass's completion action; false when the action does nothing but start a
// new pass.
bool RunDosCompletionAction(Switcher& s, StartCheckPass& pass);
bool RunW95CompletionAction(Switcher& s, StartCheckPass& pass);

}  // namespace zw
