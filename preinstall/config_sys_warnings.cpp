// F1 on either warning opens the help where it speaks of the installation's conditions, and
// shows the warning again afterwards.
#include "preinstall/config_sys_warnings.h"

#include "common/dblspace_line.h"
#include "common/help_viewer.h"
#include "common/screen/dblspace_warning.h"
#include "common/screen/key_wait.h"
#include "common/screen/title_and_message_window.h"
#include "preinstall/new_start_files.h"
#include "preinstall/pre_installer_screens.h"
#include "preinstall/pre_installer_titles.h"
#include "preinstall/smartdrv_line.h"

namespace zw {

namespace {

constexpr uint8_t kWarningHelpLine = 24;

constexpr DblspaceWarningTexts kPreInstallerDblspace = {
    kDblspaceNotInstalled,
    kDblspaceHoldsZweiwelt,
    pre_installer_screens::kNoteAndEsc,
};

void DrawSmartdrvWarning(Console& con, uint16_t line) {
    Text found;
    found.Assign("   Der Eintrag SMARTDRV wurde in der CONFIG.SYS in Zeile "_t);
    found.AppendDecimal(line);
    found.AppendTruncating(" gefunden."_t);
    const TextView foundLine = found;
    DrawScreen(con, pre_installer_screens::kSmartdrvWarning, &foundLine);
    DrawScreen(con, pre_installer_screens::kSmartdrvKeys);
}

}  // namespace

void WarnOfDblspace(PreInstaller& p) {
    uint8_t line = 0;
    if (!FindDblspaceLine(p.pc, line)) return;
    for (;;) {
        ++p.warningCount;  // once more after each F1, which changes nothing: it is above 0
        ShowTitleBar(p.con, kPreInstallerTitle);
        DrawDblspaceWarning(p.con, line, kPreInstallerDblspace);
        DrawScreen(p.con, pre_installer_screens::kDblspaceKeys);
        if (WaitForKey(p.con, kKeyEsc, kKeyF1) == kKeyEsc) return;
        ShowHelpText(p.pc, p.con, kWarningHelpLine);
    }
}

void WarnOfSmartdrvInConfigSys(PreInstaller& p) {
    uint16_t line = 0;
    if (!FindSmartdrvLine(p.pc, line)) return;
    ++p.warningCount;
    DrawSmartdrvWarning(p.con, line);
    for (;;) {
        switch (WaitForKey(p.con, kKeyEsc, kKeyF1, kKeyEnter)) {
        case kKeyEsc:
            return;
        case kKeyF1:
            ShowHelpText(p.pc, p.con, kWarningHelpLine);
            DrawSmartdrvWarning(p.con, line);
            break;
        default:  // the proposal files' own screen stays while the keys are awaited again
            WriteNewStartFiles(p);
            break;
        }
    }
}

}  // namespace zw
