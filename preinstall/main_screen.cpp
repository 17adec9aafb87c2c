// The main screen is built afresh, tests and all, whenever the user comes back to it; the
// warning count stays as the pass's checks left it.
#include "preinstall/main_screen.h"

#include "common/help_viewer.h"
#include "common/screen/key_wait.h"
#include "preinstall/findings_screen.h"
#include "preinstall/information_screens.h"
#include "preinstall/machine_tests.h"
#include "preinstall/pre_installer_screens.h"
#include "preinstall/pre_installer_titles.h"

namespace zw {

namespace {

// The help speaks of a Windows 95 tree in C:\WINDOWS from line 24, of the installation from 48.
constexpr uint8_t kHelpLineWindows95Tree = 24, kHelpLineMain = 48;

namespace ps = pre_installer_screens;

// The keys are drawn so that, of boxes that touch, the later stands over the earlier: ESC,
// ENTER, F1, F2, F3 and the warning box over ENTER.
void DrawMainScreen(PreInstaller& p) {
    Console& con = p.con;
    DrawScreen(con, ps::kMainScreen);
    WriteMainHeading(con);
    DrawScreen(con, ps::kMainLines);
    DrawScreen(con, p.errorCount == 0 ? ps::kMainKeysClean : ps::kMainKeysErrors);
    DrawScreen(con, ps::kMainKeyF3);
    if (p.warningCount != 0) DrawScreen(con, ps::kWarningBox);
}

}  // namespace

void WriteMainHeading(Console& con) { DrawScreen(con, ps::kMainHeading); }

void RunMainScreen(PreInstaller& p) {
    for (;;) {
        RunMachineTests(p);
        DrawMainScreen(p);
        bool rebuild = false;
        while (!rebuild) {
            switch (WaitForKey(p.con, kKeyEsc, kKeyF1, kKeyF2, kKeyF3, kKeyEnter)) {
            case kKeyEsc:
                CancelPreInstaller(p);
            case kKeyF1:
                DrawScreen(p.con, ps::kF3LabelBlanked);
                ShowHelpText(p.pc, p.con,
                             p.windowsState == kWindows95Tree ? kHelpLineWindows95Tree : kHelpLineMain);
                rebuild = true;
                break;
            case kKeyF2:
                if (ShowTestResult(p)) return;
                rebuild = true;
                break;
            case kKeyF3:
                ShowInformationScreens(p);
                rebuild = true;
                break;
            default:  // ENTER
                if (p.errorCount == 0 && p.warningCount == 0) return;
                break;
            }
        }
    }
}

}  // namespace zw
