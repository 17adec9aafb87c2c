// What the screens of the renewal (F5) and the uninstall (F6) share: the grey window with its
// heading, the lock lines, the rows cleared when an action starts, and the key loop.
#pragma once

#include <stdint.h>

#include "common/screen/cursor.h"
#include "common/screen/key_labels.h"
#include "common/text.h"
#include "common/types.h"
#include "repair/locks.h"
#include "repair/repair.h"

namespace zw {

// Rows 6 to 23 blue, the grey double frame 3,7 to 77,16 with its shadow, the heading on
// row 8 and the rule on row 9, the key areas of row 24 blanked, the ESC key box.
void DrawActionFrame(Console& con, TextView heading);

// The lock line on row 14 and the hint on row 15 that sends the user to the other copy of
// the program; the cursor is hidden.
void ShowLock(Repair& r, LockedAction action);

// Rows 19 to 24 cleared of the key boxes, row 14 blanked, the blinking wait line on row 15
// and the start of the progress line on row 13.
void ShowActionStarted(Console& con, TextView waitLine);

// Reads keys until N, n or ESC; J or j runs the action when allowed, and the ESC key box
// is drawn again after it.
template <typename Action>
void ReadActionKeys(Repair& r, bool allowed, Action action) {
    for (;;) {
        const uint8_t key = r.con.ReadKey();
        if (key == 'N' || key == 'n' || key == kKeyEsc) break;
        if ((key == 'J' || key == 'j') && allowed) {
            action();
            DrawKeyLabel(r.con, kLabelEscCancel);
        }
    }
    CursorOff(r.con);
}

}  // namespace zw
