// Space tests the drive again, so the user can close the write protection or copy the
// files elsewhere and go on.
#include "preinstall/start_drive_check.h"

#include "common/screen/cursor.h"
#include "common/screen/key_labels.h"
#include "common/screen/key_wait.h"
#include "common/screen/rule_line.h"
#include "common/screen/title_and_message_window.h"
#include "preinstall/pre_installer_screens.h"
#include "preinstall/pre_installer_titles.h"
#include "preinstall/start_drive.h"

namespace zw {

namespace {

void DrawStartDriveScreen(PreInstaller& p, TextView drive) {
    Console& con = p.con;
    namespace ps = pre_installer_screens;
    Text started;
    started.Assign("                  Sie haben vom Laufwerk "_t);
    started.AppendTruncating(drive);
    started.AppendTruncating(" gestartet."_t);
    Text protectedLine;
    protectedLine.Assign("      LAUFWERK "_t);
    protectedLine.AppendTruncating(drive);
    protectedLine.AppendTruncating(" IST RICHTIG, ABER DER SCHREISCHUTZ IST GEÖFFNET.    "_t);
    const bool cdRom = p.startDriveState == kStartedFromCdRom;
    const TextView lines[] = {started, cdRom ? ps::kCopyFromCdRom : TextView(protectedLine),
                              cdRom ? ps::kCdRomProtection : ps::kFloppyProtection};
    DrawScreen(con, ps::kStartDrive, lines);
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
