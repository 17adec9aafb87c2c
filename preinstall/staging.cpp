// The staging's sequence: file list check, staging screen, copies, INSTALL.BAT, final screen.
#include "preinstall/staging.h"

#include "common/disk/catalogue.h"
#include "common/disk/dos_path.h"
#include "common/disk/file_ops.h"
#include "common/disk/rescue_floppy_check.h"
#include "preinstall/file_list_check.h"
#include "preinstall/install_bat.h"
#include "preinstall/installation_files.h"
#include "preinstall/staging_copies.h"
#include "preinstall/staging_screens.h"

namespace zw {

namespace {

// One more when INSTALL.BAT is there, looked for from C:\SYSTEME.
uint8_t CountInstallBat(PreInstaller& p, uint8_t counter) {
    Text remembered;
    CurrentDirectory(p.pc, remembered);
    if (EnterDirectory(p.pc, kDirSystemeC).ok() && Exists(p.pc, kInstallBat)) {
        ++counter;
        ShowInstallBatWritten(p.con, counter);
    }
    (void)EnterDirectory(p.pc, remembered);
    return counter;
}

}  // namespace

void StageInstallation(PreInstaller& p) {
    Text source;
    SourceDirectory(p.pc, source);
    CheckFileList(p, source);
    ShowStagingScreen(p.con);
    uint8_t counter = CopyInstallationFiles(p, source);
    CloseCopyRows(p.con);
    p.loopState = 0;
    WriteInstallBat(p.pc);
    counter = CountInstallBat(p, counter);
    ShowFinalScreen(p, counter);
}

}  // namespace zw
