// The shared parts of the F5 and F6 screens.
#include "repair/action_screen.h"

#include "repair/counted_files.h"
#include "repair/repair_screens.h"

namespace zw {

namespace rs = repair_screens;

void DrawActionFrame(Console& con, TextView heading) {
    DrawScreen(con, rs::kActionFrame, &heading);
}

void ShowLock(Repair& r, LockedAction action) {
    const LockLines lines = LockLinesOf(r, action);
    const TextView slots[] = {lines.lock, lines.hint};
    DrawScreen(r.con, rs::kLock, slots);
}

void ShowActionStarted(Console& con, TextView waitLine) {
    DrawScreen(con, rs::kActionStarted, &waitLine);
    ShowProgressLineStart(con);
}

}  // namespace zw
