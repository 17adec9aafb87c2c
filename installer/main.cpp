// The main installer's entry: the start guards, the system test, then the installation
// sequence, which ends in the warm restart.
#include "common/disk/dos_path.h"
#include "common/screen/cursor.h"
#include "common/screen/start_guards.h"
#include "common/screen/title_and_message_window.h"
#include "installer/einbauen.h"
#include "installer/installer.h"
#include "installer/stages.h"
#include "installer/system_test.h"

namespace zw {

void RunEinbauen(Machine& pc) {
    Installer in(pc);
    in.sector.Zero();
    CurrentDirectory(pc, in.startDirectory);
    CursorOff(in.con);
    ShowTitleBar(in.con, kInstallerTitle);
    // The parameters only count: "EINBAUEN D D" from the start files or INSTALL.BAT.
    CheckInstallStart(pc, in.con, InstallProgram::kInstaller, kInstallerGuardEndTitle);
    CheckStartDirectory(pc, in.con, kInstallerGuardEndTitle);
    RunSystemTest(in);
    RunInstallation(in);
}

}  // namespace zw
