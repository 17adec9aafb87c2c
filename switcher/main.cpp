// The switcher's main sequence: start check, then the boot menu, then keep the system or
// switch.
#include "common/command_line.h"
#include "common/screen/frames.h"
#include "common/screen/palette.h"
#include "switcher/boot_menu.h"
#include "switcher/closing_screens.h"
#include "switcher/error_screens.h"
#include "switcher/hand_mode.h"
#include "switcher/start_check.h"
#include "switcher/switch_engine.h"
#include "switcher/switcher.h"
#include "switcher/zweiwelt.h"

namespace zw {

void RunZweiwelt(Machine& pc) {
    Switcher s(pc);
    s.sector.Zero();
    s.versionText = "Version 1.2"_t;
    SetFullScreenWindow(s.con);
    s.con.SetBackground(kBlue);
    s.con.SetTextColor(kWhite);
    s.con.ClearWindow();

    // Only the number of parameters counts; AUTOEXEC.BAT passes "ZWEIWELT".
    s.startMode = CountParameters(pc) > 0 ? kBootMode : kHandMode;

    RunStartCheck(s);

    if (s.startMode == kBootMode) {
        if (s.status != 0) ShowUnknownErrorScreen(s);
    } else {
        s.status = ShowHandModeQuestion(s);
        if (s.status != kStatusSwitchRequested) EndProgram(pc, kExitDone);
        s.status = 0;
    }

    s.chosenSystem = ShowBootMenu(s);
    if (s.chosenSystem == s.currentSystem) ShowFinalScreen(s);
    CarryOutSwitch(s);
}

}  // namespace zw
