// The status screen and its keys. Each row's value is the last of its texts that applies, so
// a later finding stands over an earlier one.
#include "repair/status_screen.h"

#include "common/disk/catalogue.h"
#include "common/disk/completeness.h"
#include "common/disk/file_ops.h"
#include "common/disk/system_recognition.h"
#include "common/help_viewer.h"
#include "repair/boot_sector_precheck.h"
#include "repair/command_page.h"
#include "repair/directory_recognition.h"
#include "repair/renew_all_data.h"
#include "repair/repair_screens.h"
#include "repair/repair_titles.h"
#include "repair/saved_data.h"
#include "repair/status_frame.h"
#include "repair/uninstall_all.h"

namespace zw {

namespace {

constexpr uint8_t kHelpLineStatus = 19;
constexpr uint8_t kKeyLowerL = 108;

namespace st = repair_screens::status;

// A row's value; slot is the text of a value the program composes.
void Show(Console& con, const ScreenEntry& value, TextView slot = TextView()) { DrawScreen(con, &value, 1, &slot); }

// "Es fehlen <n><tail>" on the row of value.
void ShowMissing(Console& con, const ScreenEntry& value, uint8_t missing, TextView tail) {
    Text line;
    line.Assign("Es fehlen "_t);
    line.AppendDecimal(missing);
    line.AppendTruncating(tail);
    Show(con, value, line);
}

void WriteSystemRow(Repair& r) {
    r.systemCode = RecogniseSystem(r.pc, r.preTestSector, kRepairSystemTexts, r.systemText,
                                   r.dosVersion);
    if (r.systemCode != kSystemWindows95 && r.systemCode != kSystemMsDos) {
        Show(r.con, st::kNoSectorRecognised);
        return;
    }
    Text line;
    line.Assign(r.systemText);
    line.AppendTruncating(" Ver "_t);
    line.AppendTruncating(r.dosVersion);
    line.AppendTruncating("   Nr "_t);
    line.AppendDecimal(r.systemCode);
    line.AppendTruncating("  OK."_t);
    Show(r.con, st::kSystemLine, line);
}

struct Levels {
    bool has001, has002, has003;
};

void WriteBootFilesRow(Repair& r, const Levels& levels, uint8_t dosMissing, uint8_t w95Missing) {
    const bool dos = SavedBootSectorFileExists(r, kBootDosName);
    const bool w95 = SavedBootSectorFileExists(r, kBootW95Name);
    r.dosSavesComplete = dos && dosMissing == 0 ? 1 : 0;
    r.backupState = r.dosSavesComplete ? kBackupsDos : kBackupsNone;
    if (w95 && w95Missing == 0) r.backupState = r.dosSavesComplete ? kBackupsBoth : kBackupsWin95;

    const ScreenEntry* value = &st::kBootFilesNotFound;
    if (!dos) value = &st::kBootDosMissing;
    if (dos && w95) value = &st::kBootFilesBoth;
    // NOTKENN.003 stands over NOTKENN.002 for the level.
    const bool level2 = levels.has002 && !levels.has003;
    if (dos && !w95 && level2) value = &st::kBootDosOnly;
    if (dos && !w95 && levels.has003) value = &st::kBootW95Missing;
    if (!dos && !w95 && levels.has003) value = &st::kBootBothMissing;
    Show(r.con, *value);
}

void WriteBackupRows(Repair& r, const Levels& levels, uint8_t dosMissing, uint8_t w95Missing) {
    Console& con = r.con;
    if (dosMissing == 0)
        Show(con, st::kDosSaves);
    else
        ShowMissing(con, st::kDosSavesMissing, dosMissing, " Sicherungsdateien ??"_t);

    if (w95Missing == 0)
        Show(con, st::kW95Saves);
    else if (levels.has003)
        ShowMissing(con, st::kW95SavesMissing, w95Missing, " Sicherungsdateien ??"_t);
    else if (levels.has002)
        Show(con, st::kW95SavedLater);
    else
        Show(con, st::kW95MarkerDeleted);

    // Windows 95's copies of the MS-DOS start and system files in C:\; under MS-DOS the three
    // system files are live under their own names and count as there.
    uint8_t present = 0;
    if (r.systemCode == kSystemWindows95) {
        present = CountWin95DosFilesPresent(r.pc);
    } else if (r.systemCode == kSystemMsDos) {
        present = static_cast<uint8_t>(3 + Exists(r.pc, kConfigDos) + Exists(r.pc, kAutoexecDos));
    } else {
        return;
    }
    if (present < 5 && levels.has003)
        ShowMissing(con, st::kDosSavesMissing, static_cast<uint8_t>(5 - present), " Sicherungsdateien.?  "_t);
}

void WriteDirectoryRow(Repair& r) {
    r.dirState = RecogniseRepairDirectories(r.pc);
    const bool prepared = r.dirState >= kRepairDirsPreparedC;
    Show(r.con, prepared ? st::kDirectoriesPrepared : st::kDirectoriesNotPrepared, RepairDirStateText(r.dirState));
    // Nothing prepared: nothing to renew.
    if (!prepared) r.backupState = kBackupsNone;
}

void WriteActivationRow(Repair& r, const Levels& levels) {
    const bool installed = r.dirState == kRepairDirsInstalledC || r.dirState == kRepairDirsInstalledD;
    const bool prepared = r.dirState == kRepairDirsPreparedC || r.dirState == kRepairDirsPreparedD;
    const ScreenEntry* value = &st::kMarkerDeleted15;
    if (levels.has001) value = &st::kIncomplete;
    if (levels.has002 && installed)
        value = r.systemCode == kSystemWindows95 ? &st::kNoFaultInWindows95 : &st::kStartZweiwelt;
    if (levels.has002 && prepared) value = &st::kInstallWindows95;
    if (levels.has003 && installed) value = &st::kActive;
    Show(r.con, *value);
}

void DrawKeyBoxes(Repair& r) {
    namespace rs = repair_screens;
    DrawScreen(r.con, rs::kStatusKeys, r.dataDrive == 'A' ? &rs::kEscToDos : &rs::kEscCancel);
    r.con.GotoXY(1, 25);
}

// The key of the status screen that acts; every other code, the 0 before an extended key's
// scan code too, is passed over without drawing the screen again.
uint8_t ReadStatusKey(Console& con) {
    for (;;) {
        const uint8_t key = con.ReadKey();
        switch (key) {
            case kKeyEsc: case kKeyF1: case kKeyF5: case kKeyF6: case kKeyLowerL: return key;
            default: break;
        }
    }
}

}  // namespace

void DrawStatusScreen(Repair& r) {
    Console& con = r.con;
    DrawStatusFrame(con, repair_screens::kStatusHeading, r.reportDirectory);

    WriteSystemRow(r);
    const Levels levels{SavedDataExists(r, kMarker001Name), SavedDataExists(r, kMarker002Name),
                        SavedDataExists(r, kMarker003Name)};
    const uint8_t dosMissing = CountMissingSaves(r, kSystemMsDos);
    const uint8_t w95Missing = CountMissingSaves(r, kSystemWindows95);
    WriteBootFilesRow(r, levels, dosMissing, w95Missing);
    WriteBackupRows(r, levels, dosMissing, w95Missing);
    WriteDirectoryRow(r);
    WriteActivationRow(r, levels);
    DrawKeyBoxes(r);
}

void RunStatusScreen(Repair& r) {
    for (;;) {
        DrawStatusScreen(r);
        switch (ReadStatusKey(r.con)) {
            case kKeyEsc:
                if (r.dataDrive == 'A') ShowCommandPage(r);
                ShowPreTest(r, kPreTestOnLeaving);
                EndRepair(r);
            case kKeyF1:
                DrawScreen(r.con, repair_screens::kBesideHelpBlank);
                ShowHelpText(r.pc, r.con, kHelpLineStatus);
                break;
            case kKeyF5:
                RenewAllData(r);
                break;
            case kKeyF6:
                UninstallAll(r);
                break;
            default:  // l, which Alt+F5 gives as its scan code too
                EndRepair(r);
        }
    }
}

}  // namespace zw
