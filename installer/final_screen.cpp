// The final screen's loop, the diskette-removal box and the restart screen.
#include "installer/final_screen.h"

#include "common/disk/catalogue.h"
#include "common/disk/dos_path.h"
#include "common/disk/rescue_floppy_check.h"
#include "common/help_viewer.h"
#include "common/restart.h"
#include "common/screen/end_screen.h"
#include "common/screen/key_wait.h"
#include "installer/installer_screens.h"

namespace zw {

namespace {

namespace is = installer_screens;

constexpr uint8_t kFinalHelpLine = 106;

// After ESC: ENTER goes back to the final screen, F5 ends the program.
void AskWhyNoRestart(Installer& in) {
    DrawScreen(in.con, is::kWhyNoRestart);
    if (WaitForKey(in.con, kKeyEnter, kKeyF5) == kKeyF5)
        CancelToEndScreen(in.pc, in.con, kInstallerEndTitle);
}

[[noreturn]] void RestartWithNewDirectories(Installer& in) {
    DrawScreen(in.con, is::kRestart);
    WarmRestart(in.pc);
}

// Whether drive A: holds a diskette: a change to its root works. The directory is put back.
bool DisketteInA(Machine& pc) {
    Text remembered;
    CurrentDirectory(pc, remembered);
    const bool inA = EnterDirectory(pc, kRootA).ok();
    (void)EnterDirectory(pc, remembered);
    return inA;
}

}  // namespace

void ShowFinalScreen(Installer& in) {
    for (;;) {
        DrawScreen(in.con, is::kFinal);
        for (;;) {
            const uint8_t key = WaitForKey(in.con, kKeyF1, kKeyEsc, kKeyEnter);
            if (key == kKeyF1) {
                ShowHelpText(in.pc, in.con, kFinalHelpLine);
                break;
            }
            if (key == kKeyEsc) {
                AskWhyNoRestart(in);
                break;
            }
            if (!DisketteInA(in.pc)) RestartWithNewDirectories(in);
            DrawScreen(in.con, is::kRemoveDiskette);
        }
    }
}

}  // namespace zw
