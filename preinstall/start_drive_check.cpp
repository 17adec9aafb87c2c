// Space tests the drive again, so the user can close the write protection or copy the
// files elsewhere and go on.
#include "preinstall/start_drive_check.h"

#include "common/screen/cursor.h"
#include "common/screen/key_labels.h"
#include "common/screen/key_wait.h"
#include "common/screen/rule_line.h"
#include "common/screen/title_and_message_window.h"
#include "preinstall/pre_installer_titles.h"
#include "preinstall/start_drive.h"

namespace zw {

namespace {

void DrawStartDriveScreen(PreInstaller& p, TextView drive) {
    Console& con = p.con;
    ShowTitleBar(con, kPreInstallerTitle);
    CursorOff(con);
    OpenMessageWindow(con, 16);
    WriteMessageLine(con, 8, 14, " >> BITTE STARTEN SIE DIE PROGRAMME NUR VON FESTPLATTE ODER DISKETTE. << "_t);
    WriteMessageLine(con, 10, 14, kDoubleRule);
    Text started;
    started.Assign("                  Sie haben vom Laufwerk "_t);
    started.AppendTruncating(drive);
    started.AppendTruncating(" gestartet."_t);
    WriteMessageLine(con, 9, 15, started);
    if (p.startDriveState == kStartedFromCdRom) {
        WriteMessageLine(con, 12, 11, "  BITTE KOPIEREN SIE DAS PROGRAMM VON CD-ROM AUF EIN ANDERES LAUFWERK.!  "_t);
        WriteMessageLine(con, 14, 14, "           Bei Diskette unbedingt den Schreibschutz schiessen.           "_t);
    } else {
        Text protectedLine;
        protectedLine.Assign("      LAUFWERK "_t);
        protectedLine.AppendTruncating(drive);
        protectedLine.AppendTruncating(" IST RICHTIG, ABER DER SCHREISCHUTZ IST GEÖFFNET.    "_t);
        WriteMessageLine(con, 12, 11, protectedLine);
        WriteMessageLine(con, 14, 14, "         Bei der Diskette unbedingt den Schreibschutz schiessen.         "_t);
    }
    ClearKeyBand(con);
    DrawKeyLabel(con, 3, 19, kLabelRedWhite, " ESC = Abbruch "_t);
    DrawKeyLabel(con, 46, 77, kLabelGrey, " LEERTASTE = Test wiederholen"_t);
}

}  // namespace

void CheckStartDrive(PreInstaller& p) {
    for (;;) {
        Text drive;
        p.startDriveState = TestStartDrive(p.pc, drive);
        if (p.startDriveState == kStartDriveUsable) return;
        DrawStartDriveScreen(p, drive);
        if (WaitForKey(p.con, kKeyEsc, kKeySpace) == kKeyEsc) CancelPreInstaller(p);
    }
}

}  // namespace zw
