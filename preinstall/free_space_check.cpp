// The space screen names the totals and both drives, so the user can note what to clear.
#include "preinstall/free_space_check.h"

#include "common/free_space.h"
#include "common/screen/key_labels.h"
#include "common/screen/key_wait.h"
#include "common/screen/rule_line.h"
#include "common/screen/title_and_message_window.h"
#include "common/screen/write_at.h"
#include "preinstall/pre_installer_titles.h"

namespace zw {

namespace {

constexpr int16_t kWindows95NeedsMb = 120;

void WriteDriveLine(Console& con, uint8_t row, TextView label, int16_t mbFree) {
    Text line;
    line.Assign(label);
    line.AppendDecimal(static_cast<uint16_t>(mbFree), 4);
    line.AppendTruncating(" MB FREI."_t);
    WriteMessageLine(con, row, 15, line);
}

[[noreturn]] void ShowTooLittleSpace(PreInstaller& p, const FreeSpace& space) {
    Console& con = p.con;
    ShowTitleBar(con, kPreInstallerTitle);
    OpenMessageWindow(con, 16);
    WriteMessageLine(con, 9, 11, kDoubleRule);
    Text totals;
    totals.Assign("   GESAMTSPEICHER DER FESTPLATTEN "_t);
    totals.AppendDecimal(space.totalMb, 4);
    totals.AppendTruncating(" MB UND "_t);
    totals.AppendDecimal(space.freeMb, 4);
    totals.AppendTruncating(" MB SIND NOCH FREI."_t);
    WriteMessageLine(con, 8, 14, totals);
    WriteMessageLine(con, 10, 14, "    Für Zweiwelt und Windows-95 als 2. Betriebssystem werden auf dem    "_t);
    WriteMessageLine(con, 11, 14, "     Festplattenlaufwerk C: oder D: 120 MB freier Speicher benötigt.    "_t);
    WriteDriveLine(con, 13, "         AUF DEM FESTPLATTENLAUFWERK C:\\ SIND NOCH "_t, space.mbFreeC);
    WriteDriveLine(con, 14, "         AUF DEM FESTPLATTENLAUFWERK D:\\ SIND NOCH "_t, space.mbFreeD);
    WriteAt(con, 8, 16, 11, "< ANZEIGE NOTIEREN, ESC DRÜCKEN UND FREIEN SPEICHER VORBEREITEN. >"_t);
    DrawKeyLabel(con, kLabelEscCancel);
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
