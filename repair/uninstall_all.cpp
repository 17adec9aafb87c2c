// The F6 screen, its refusals and the uninstall in its order.
#include "repair/uninstall_all.h"

#include "repair/action_screen.h"
#include "repair/counted_files.h"
#include "repair/deletion_stage.h"
#include "repair/locks.h"
#include "repair/own_boot_sector.h"
#include "repair/repair_screens.h"
#include "repair/restore_lists.h"
#include "repair/systeme_renewal.h"

namespace zw {

namespace {

constexpr TextView kNotHere = "     IN DIESEM BETRIEBSSYSTEM KANN NICHT DEINSTALLIERT WERDEN.    "_t;
constexpr TextView kWindows95First = "         ABER ZUERST MÜSSEN SIE WINDOWS-95 DEINSTALLIEREN !       "_t;
constexpr TextView kNoTrees = "    ES WURDEN KEINE ANDELEGTEN ZWEIWELTVERZEICHNISSE GEFUNDEN.    "_t;
constexpr TextView kQuestion = "       Möchten Sie wirklich alles deinstalliern ( J / N )  ?      "_t;

// Row 14 by system and directory state; true when the uninstall is refused.
bool ShowQuestionOrRefusal(Repair& r) {
    TextView line;
    bool refused = true;
    if (r.systemCode == kSystemWindows95) {
        line = kWindows95First;
    } else if (r.systemCode == kSystemMsDos) {
        switch (r.dirState) {
            case kRepairDirsOldOnly:
            case kRepairDirsWin95OverOld: line = kNoTrees; break;
            case kRepairDirsPreparedC:
            case kRepairDirsPreparedD: line = kQuestion; refused = false; break;
            case kRepairDirsInstalledC:
            case kRepairDirsInstalledD: line = kWindows95First; break;
            default: refused = false; break;
        }
    } else if (r.systemCode != kSystemUnknown) {
        line = kNotHere;
    } else {
        refused = false;
    }
    if (line.size() > 0) DrawScreen(r.con, repair_screens::kUninstallLine, &line);
    if (!refused && line.size() > 0) {
        r.con.GotoXY(66, 14);
        CursorOn(r.con);
    }
    return refused;
}

void Uninstall(Repair& r) {
    ShowActionStarted(r.con, "        Bitte den Datenumbau abwarten und keine Taste drücken.        "_t);
    int16_t count = 0;
    if (r.dataDrive == 'A') RenewSystemeFromFloppy(r, count);

    // The sector first: a file that cannot be used stops the uninstall before anything else.
    if (!UninstallBootSectorStep(r)) return;
    ShowProgressLineStart(r.con);
    RestoreFiles(r, kUninstallList, count);
    RunDeletionStage(r, count);

    DrawScreen(r.con, repair_screens::kUninstallDone);
}

}  // namespace

void UninstallAll(Repair& r) {
    DrawActionFrame(r.con, repair_screens::kUninstallHeading);
    TextView trees = "           die neu angelegten Verzeichnisse löschen und den              "_t;
    if (r.dirState == kRepairDirsPreparedC)
        trees = " die neu angelegten Verzeichnisse C:\\DOS-7 und C:\\WIN-95 löschen und den "_t;
    if (r.dirState == kRepairDirsPreparedD)
        trees = " die neu angelegten Verzeichnisse D:\\DOS-7 und D:\\WIN-95 löschen und den "_t;
    DrawScreen(r.con, repair_screens::kUninstallExplanation, &trees);
    const bool refused = ShowQuestionOrRefusal(r);
    const bool locked = !UninstallAllowed(r);
    if (locked) ShowLock(r, LockedAction::kUninstall);
    ReadActionKeys(r, !locked && !refused, [&] { Uninstall(r); });
}

}  // namespace zw
