// The switch confirmation: a red box over the menu's background, ESC and ENTER labels, and
// the diskette warning.
#include "switcher/switch_confirmation.h"

#include "common/disk/catalogue.h"
#include "common/disk/dos_path.h"
#include "common/disk/floppy_check.h"
#include "common/screen/frames.h"
#include "switcher/menu_background.h"
#include "switcher/switcher_screens.h"

namespace zw {

namespace {

// Status while the diskette warning is shown.
constexpr uint8_t kStatusDisketteInDrive = 22;

void DrawConfirmation(Console& con, SystemCode selection) {
    namespace ss = switcher_screens;
    DrawMenuBackground(con);
    DrawScreen(con, ss::kSwitchConfirmation, selection == kSystemWindows95 ? &ss::kConfirmWindows95 : &ss::kConfirmMsDos);
}

// True when drive A: is empty; otherwise the warning goes up. C:\ is current afterwards.
bool DriveAEmpty(Switcher& s) {
    const RememberedDirectory onA(s.pc, kDriveA);
    const bool diskette = DisketteInDriveA(s.pc);
    onA.PutBack(s.pc);
    if (diskette) {
        s.status = kStatusDisketteInDrive;
        DrawScreen(s.con, switcher_screens::kDisketteInA);
    }
    (void)ChangeDirectory(s.pc, kRootC);
    return !diskette;
}

}  // namespace

Confirmation ConfirmSwitch(Switcher& s, SystemCode selection) {
    DrawConfirmation(s.con, selection);
    for (;;) {
        const uint8_t key = s.con.ReadKey();
        if (key == kKeyEsc) return Confirmation::kBack;
        if (key == kKeyEnter && DriveAEmpty(s)) return Confirmation::kSwitch;
    }
}

}  // namespace zw
