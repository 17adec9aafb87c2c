// The space screen names the totals and both drives, so the user can note what to clear.
#include "preinstall/free_space_check.h"

#include "common/free_space.h"
#include "common/screen/key_labels.h"
#include "common/screen/key_wait.h"
#include "common/screen/rule_line.h"
#include "common/screen/title_and_message_window.h"
#include "common/screen/write_at.h"
#include "preinstall/pre_installer_screens.h"
#include "preinstall/pre_installer_titles.h"

namespace zw {

namespace {

constexpr int16_t kWindows95NeedsMb = 120;

void DriveLine(Text& line, TextView label, int16_t mbFree) {
    line.Assign(label);
    line.AppendDecimal(static_cast<uint16_t>(mbFree), 4);
    line.AppendTruncating(" MB FREI."_t);
}

[[noreturn]] void ShowTooLittleSpace(PreInstaller& p, const FreeSpace& space) {
    Console& con = p.con;
    Text totals;
    totals.Assign("   GESAMTSPEICHER DER FESTPLATTEN "_t);
    totals.AppendDecimal(space.totalMb, 4);
    totals.AppendTruncating(" MB UND "_t);
    totals.AppendDecimal(space.freeMb, 4);
    totals.AppendTruncating(" MB SIND NOCH FREI."_t);
    Text onC, onD;
    DriveLine(onC, "         AUF DEM FESTPLATTENLAUFWERK C:\\ SIND NOCH "_t, space.mbFreeC);
    DriveLine(onD, "         AUF DEM FESTPLATTENLAUFWERK D:\\ SIND NOCH "_t, space.mbFreeD);
    const TextView lines[] = {totals, onC, onD};
    DrawScreen(con, pre_installer_screens::kTooLittleSpace, lines);
    WaitForKey(con, kKeyEsc);
    // Ctrl-Break checking is still as the user had it: the check runs before it goes off.
    CancelToEndScreen(p.pc, con, kPreInstallerEndTitle);
}

}  // namespace

void CheckFreeSpace(PreInstaller& p) {
    const FreeSpace space = MeasureFreeSpace(p.pc);
    if (space.mbFreeC >= kWindows95NeedsMb || space.mbFreeD >= kWindows95NeedsMb) return;
    ShowTooLittleSpace(p, space);
}

}  // namespace zw
