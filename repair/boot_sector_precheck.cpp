// The pre-test screen: a loop of report, key, repair and a ten-second wait message, left by
// Space at the start or ESC when the program is left.
#include "repair/boot_sector_precheck.h"

#include "common/disk/boot_sector.h"
#include "common/disk/completeness.h"
#include "common/disk/dos_path.h"
#include "common/disk/rescue_floppy_check.h"
#include "common/disk/system_recognition.h"
#include "common/screen/title_and_message_window.h"
#include "repair/own_boot_sector.h"
#include "repair/repair_screens.h"
#include "repair/repair_titles.h"
#include "repair/status_frame.h"

namespace zw {

namespace {

constexpr uint16_t kWaitAfterRepair = 10000;  // milliseconds

namespace rs = repair_screens;

// The files' finding and the sector's.
void DrawFindings(Console& con, SystemCode active, SystemCode recognised) {
    const bool otherSystem = recognised == kSystemWindows95 || recognised == kSystemMsDos;
    const TextView lines[] = {
        active == kSystemWindows95 ? rs::kWindows95FilesWhole : rs::kMsDosFilesWhole,
        recognised == active ? rs::kSectorRight : otherSystem ? rs::kSectorOfOtherSystem : rs::kSectorUnknown,
    };
    DrawScreen(con, recognised == active ? rs::kPreTestFinding : rs::kPreTestWrongSector, lines);
}

// A repair that wrote nothing says why below the window, in the renewal's words; a file that
// cannot be opened leaves the report as it was.
void DrawRefusal(Console& con, OwnBootSectorResult repaired, SystemCode active) {
    if (repaired != kOwnBootSectorFileWrong && repaired != kOwnBootSectorWriteFailed) return;
    const TextView why = OwnBootSectorLine(repaired, active);
    DrawScreen(con, rs::kPreTestRefusal, &why);
}

void DrawReport(Repair& r, SystemCode active, SystemCode recognised, PreTestMode mode,
                TextView directory, OwnBootSectorResult repaired) {
    Console& con = r.con;
    ShowTitleBar(con, kRepairTitle);
    DrawStatusFrame(con, rs::kPreTestHeading, directory);

    DrawScreen(con, rs::kPreTestReport);
    if (active == kSystemUnknown) {
        DrawScreen(con, rs::kPreTestSevere);
    } else {
        DrawFindings(con, active, recognised);
        DrawRefusal(con, repaired, active);
    }
    DrawScreen(con, mode == kPreTestAtStart ? rs::kPreTestAtStartKey : rs::kPreTestLeavingKey);
}

}  // namespace

SystemCode ActiveSetState(Machine& pc) {
    SystemCode active = kSystemUnknown;
    if (CountParkedDosSet(pc) == 0) active = kSystemWindows95;
    if (CountParkedW95Set(pc) == 0) active = kSystemMsDos;
    return active;
}

void ShowPreTest(Repair& r, PreTestMode mode) {
    if (r.dirState != kRepairDirsInstalledC && r.dirState != kRepairDirsInstalledD) return;
    Text directory;
    CurrentDirectory(r.pc, directory);
    const uint8_t leaveKey = mode == kPreTestAtStart ? kKeySpace : kKeyEsc;
    OwnBootSectorResult repaired = kOwnBootSectorWritten;
    for (;;) {
        const SystemCode active = ActiveSetState(r.pc);
        ReadBootSector(r.pc, r.preTestSector);
        const SystemCode recognised = RecogniseSectorText(r.preTestSector);
        DrawReport(r, active, recognised, mode, directory, repaired);
        uint8_t key;
        do {
            key = r.con.ReadKey();
        } while (key != leaveKey && (key != kKeyEnter || active == kSystemUnknown));
        if (key == leaveKey) break;
        // The sector of the live files, checked as the switch checks it: a file that holds no
        // sector of that system is not written, and a write that does not read back puts the
        // old sector back.
        repaired = WriteSavedBootSector(r.pc, r.preTestSector, active);
        DrawScreen(r.con, rs::kPreTestWait);
        r.pc.Delay(kWaitAfterRepair);
    }
    (void)EnterDirectory(r.pc, directory);
}

}  // namespace zw
