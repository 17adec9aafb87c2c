// The F5 screen and its action.
#include "repair/renew_all_data.h"

#include "common/disk/system_recognition.h"
#include "repair/action_screen.h"
#include "repair/counted_files.h"
#include "repair/locks.h"
#include "repair/own_boot_sector.h"
#include "repair/repair_screens.h"
#include "repair/restore_lists.h"
#include "repair/systeme_renewal.h"

namespace zw {

namespace {

void Renew(Repair& r) {
    ShowActionStarted(r.con, "      Bitte die Datenreparatur abwarten und keine Taste drücken.      "_t);
    int16_t count = 0;
    if (r.dataDrive == 'A') RenewSystemeFromFloppy(r, count);
    const SystemCode system =
        RecogniseSystem(r.pc, r.actionSector, kRepairSystemTexts, r.systemText, r.dosVersion);
    if (system == kSystemMsDos)
        RestoreFiles(r, kRenewDosList, count);
    else if (system == kSystemWindows95)
        RestoreFiles(r, kRenewW95List, count);
    else
        return;  // a sector of no system of ours has no saved file to be written from
    // Written after the copies: when it fails, the copies stay done and the line says so.
    RenewBootSectorStep(r, system);
}

}  // namespace

void RenewAllData(Repair& r) {
    DrawActionFrame(r.con, repair_screens::kRenewHeading);
    DrawScreen(r.con, repair_screens::kRenewQuestion);
    r.con.GotoXY(66, 14);
    CursorOn(r.con);
    const bool allowed = RenewAllowed(r);
    if (!allowed) ShowLock(r, LockedAction::kRenew);
    ReadActionKeys(r, allowed, [&] { Renew(r); });
}

}  // namespace zw
