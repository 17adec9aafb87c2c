// The main installer's entry: the start guards, the system test, then the installation
// sequence, which ends in the warm restart.
#include "common/disk/catalogue.h"
#include "common/screen/cursor.h"
#include "common/screen/title_and_message_window.h"
#include "common/start_guards.h"
#include "installer/einbauen.h"
#include "installer/installer.h"
#include "installer/stages.h"
#include "installer/system_check.h"

namespace zw {

void RunEinbauen(Machine& pc) {
    Installer in(pc);
    in.sector.Zero();
    CursorOff(in.con);
    ShowTitleBar(in.con, kInstallerTitle);
    // The parameters only count: "EINBAUEN D D" from the start files or INSTALL.BAT.
    CheckInstallStart(pc, in.con, InstallProgram::kInstaller, kInstallerGuardEndTitle);
    CheckStartDirectory(pc, in.con, kInstallerGuardEndTitle);
    // The check lets the run go on only from C:\SYSTEME: that is the start directory, known
    // without one more call that could fail and leave it empty.
    in.startDirectory.Assign(kDirSystemeC);
    RunSystemTest(in);
    RunInstallation(in);
}

}  // namespace zw
