// The pre-installer's main sequence: the short-test screen, the free-space check of a first
// installation, then passes of the checks, the main screen and the staging until the staging
// asks for no repetition.
#include "common/screen/cursor.h"
#include "common/screen/frames.h"
#include "preinstall/anlaufen.h"
#include "preinstall/config_sys_warnings.h"
#include "preinstall/disk_cache_notice.h"
#include "preinstall/free_space_check.h"
#include "preinstall/installation_markers.h"
#include "preinstall/main_screen.h"
#include "preinstall/pre_installer.h"
#include "preinstall/pre_installer_screens.h"
#include "preinstall/pre_installer_titles.h"
#include "preinstall/staging.h"
#include "preinstall/start_drive_check.h"

namespace zw {

void RunAnlaufen(Machine& pc) {
    PreInstaller p(pc);
    CursorOff(p.con);
    DrawScreen(p.con, pre_installer_screens::kShortTest);
    p.markerLevel = MarkerLevel(pc);
    // An installation that has begun has made its room already.
    if (p.markerLevel == 0) CheckFreeSpace(p);

    pc.SetCtrlBreak(false);
    SetFullScreenWindow(p.con);
    p.con.ClearWindow();
    do {
        p.warningCount = 0;
        CheckStartDrive(p);
        WarnOfDblspace(p);
        WarnOfSmartdrvInConfigSys(p);
        ShowDiskCacheNotice(p);
        RunMainScreen(p);
        p.loopState = 0;
        StageInstallation(p);
    } while (p.loopState == kLoopAgain);

    pc.SetCtrlBreak(true);
    ShowEndScreen(pc, p.con, kPreInstallerEndTitle);
}

}  // namespace zw
