// The pre-test screen: a loop of report, key, repair and a ten-second wait message, left by
// Space at the start or ESC when the program is left.
#include "repair/boot_sector_precheck.h"

#include "common/disk/boot_sector.h"
#include "common/disk/completeness.h"
#include "common/disk/dos_path.h"
#include "common/disk/rescue_floppy_check.h"
#include "common/disk/system_recognition.h"
#include "common/screen/frames.h"
#include "common/screen/key_labels.h"
#include "common/screen/title_and_message_window.h"
#include "common/screen/write_at.h"
#include "repair/own_boot_sector.h"
#include "repair/repair_titles.h"
#include "repair/status_frame.h"

namespace zw {

namespace {

constexpr uint8_t kWhite = 15, kYellow = 14, kLightCyan = 11, kBlinking = 16;
constexpr uint16_t kWaitAfterRepair = 10000;  // milliseconds

struct Finding {
    TextView files, sector;
    bool sectorBlinks;
};

Finding FindingOf(SystemCode active, SystemCode recognised) {
    const TextView files = active == kSystemWindows95
                               ? "  Kein Fehler bei den WINDOWS-95-Systemdaten gefunden.         "_t
                               : "  Kein Fehler bei den MS-DOS-Systemdaten gefunden.             "_t;
    if (recognised == active)
        return {files, "  Kein Bootsektorfehler gefunden.                              "_t, false};
    if (recognised == kSystemWindows95 || recognised == kSystemMsDos)
        return {files, "  Falschen Bootsektor gefunden.                                "_t, true};
    return {files, "  Falscher Bootsektor oder Bootsektor defekt.                  "_t, true};
}

// A repair that wrote nothing says why below the window, in the renewal's words; a file that
// cannot be opened leaves the report as it was.
void DrawRefusal(Console& con, OwnBootSectorResult repaired, SystemCode active) {
    if (repaired != kOwnBootSectorFileWrong && repaired != kOwnBootSectorWriteFailed) return;
    con.SetBackground(3);
    WriteAt(con, 5, 18, kYellow, OwnBootSectorLine(repaired, active));
}

void DrawReport(Repair& r, SystemCode active, SystemCode recognised, PreTestMode mode,
                TextView directory, OwnBootSectorResult repaired) {
    Console& con = r.con;
    ShowTitleBar(con, kRepairTitle);
    DrawStatusFrame(con, " BESTAND UND ZUSTAND DER AKTIVEN SYSTEMDATEIEN IM VERZEICHNIS ???        "_t, 66,
                    directory);

    con.SetTextColor(kWhite);
    DrawFrame(con, 7, 9, 73, 14, 1);
    DrawShadow(con, 7, 9, 73, 14, 0);
    con.SetBackground(1);
    WriteAt(con, 9, 10, kYellow, "* VORTESTBERICHT ZUR ERKENNUNG UND REPARATUR DES BOOTSEKTORS. *"_t);
    WriteAt(con, 9, 13, kLightCyan, "  Mit Enter neuen Bootsektor für diese Systemdaten schreiben."_t);
    con.SetBackground(7);
    if (active == kSystemUnknown) {
        WriteAt(con, 9, 11, 0, "  Es wurde ein schwerer Fehler bei den Systemdateien gefunden. "_t);
        WriteAt(con, 9, 12, 0, "                                                               "_t);
        con.SetBackground(1);
        WriteAt(con, 9, 13, kLightCyan, "     LEERTASTE DRÜCKEN UND ERST SYSTEMDATEIEN REPARIEREN.      "_t);
    } else {
        const Finding finding = FindingOf(active, recognised);
        WriteAt(con, 9, 11, 0, finding.files);
        WriteAt(con, 9, 12, finding.sectorBlinks ? kBlinking : 0, finding.sector);
        DrawKeyLabel(con, 56, 77, kLabelRedWhite, " ENTER = REPARIEREN "_t);
        DrawRefusal(con, repaired, active);
    }
    if (mode == kPreTestAtStart)
        DrawKeyLabel(con, 29, 50, kLabelGrey, " LEERTASTE = WEITER "_t);
    else
        DrawKeyLabel(con, kLabelEscCancel);
}

void ShowWaitMessage(Console& con) {
    SetFullScreenWindow(con);
    con.SetBackground(5);
    WriteAt(con, 9, 11, kBlinking + kWhite, " ->  BITTE WARTEN, DER BOOTSEKTOR WIRD FÜR DIE GEFUNDENEN  <-  "_t);
    WriteAt(con, 9, 12, kBlinking + kWhite, " ->             SYSTEMDATEN NEU GESCHRIEBEN.               <-  "_t);
    WriteAt(con, 14, 11, kWhite, "BITTE WARTEN, DER BOOTSEKTOR WIRD FÜR DIE GEFUNDENEN "_t);
    WriteAt(con, 14, 12, kWhite, "           SYSTEMDATEN NEU GESCHRIEBEN.              "_t);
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
        ShowWaitMessage(r.con);
        r.pc.Delay(kWaitAfterRepair);
    }
    (void)EnterDirectory(r.pc, directory);
}

}  // namespace zw
