// The switcher's start check and the switch marker.
#include "switcher/start_check.h"

#include "common/dblspace_line.h"
#include "common/disk/catalogue.h"
#include "common/disk/completeness.h"
#include "common/disk/dos_path.h"
#include "common/disk/file_ops.h"
#include "common/disk/system_recognition.h"
#include "common/screen/cursor.h"
#include "switcher/boot_counter.h"
#include "switcher/call_line.h"
#include "switcher/closing_screens.h"
#include "switcher/completion.h"
#include "switcher/directory_state.h"
#include "switcher/error_screens.h"
#include "switcher/hand_mode.h"
#include "switcher/state_screens.h"
#include "switcher/title_frame.h"

namespace zw {

namespace {

// A marker is looked up from its own directory; a directory that cannot be entered means
// the marker is absent. C: goes back to where it was, so no later exit leaves it elsewhere.
uint8_t MarkerPresent(Machine& pc, TextView directory, TextView marker) {
    const RememberedDirectory onC(pc, kDriveC);
    const uint8_t present = ChangeDirectory(pc, directory).ok() && Exists(pc, marker) ? 1 : 0;
    onC.PutBack(pc);
    return present;
}

// A CONFIG.SYS that names the DoubleSpace driver stops the switcher.
void StopOnDblspace(Switcher& s) {
    uint8_t line = 0;
    if (FindDblspaceLine(s.pc, line)) ShowDblspaceScreen(s, line);
}

// One pass; returns true when a completion action ran and a new pass must follow.
bool RunPass(Switcher& s, StartCheckPass& pass) {
    Machine& pc = s.pc;
    CursorOff(s.con);
    DrawTitleFrame(s, TitleFrameBackground::kClearScreen);
    DrawFooter(s);

    s.currentSystem = RecogniseSystem(pc, s.sector, kSwitcherSystemTexts, s.systemText, s.dosVersion);
    if (s.currentSystem != kSystemMsDos && s.currentSystem != kSystemWindows95)
        ShowSystemErrorScreen(s);
    CheckStartDirectory(s);
    StopOnDblspace(s);

    pass.directoryState = DetermineDirectoryState(pc);
    if (pass.directoryState <= kWin95InWindows) ShowDirectoryErrorScreen(s, pass.directoryState);

    pass.callLineMissing = CheckCallLine(s);
    pass.inactiveSetMissing = CountInactiveSetAtStart(pc, s.currentSystem);
    pass.backupsMissing = CountActiveBackups(pc, s.currentSystem);
    pass.dataSavedMarker = MarkerPresent(pc, kRootC, kMarkerDataSaved);
    pass.floppyCompleteMarker = MarkerPresent(pc, kDirSystemeC, kMarkerFloppyComplete);

    if (s.currentSystem == kSystemMsDos) {
        pass.completionAction = ShowDosStateScreen(s, pass);
        if (pass.completionAction == 0) return false;
        if (RunDosCompletionAction(s, pass)) ++s.passCounter;
        return true;
    }
    pass.dosFilesPresent = CountWin95DosFilesPresent(pc);
    CountWindows95Start(s);
    CheckWin95DosFiles(s, pass);
    pass.completionAction = ShowW95StateScreen(s, pass);
    if (pass.completionAction == 0) return false;
    if (RunW95CompletionAction(s, pass)) ++s.passCounter;
    return true;
}

}  // namespace

void CheckStartDirectory(Switcher& s) {
    // The current directory of the current drive: a start from D:\WIN-95 is seen as such.
    Text current;
    CurrentDirectory(s.pc, current);
    if (Equal(current, kRootC)) return;
    if (s.currentSystem == kSystemWindows95 &&
        (Equal(current, kDirWin95C) || Equal(current, kDirWin95D)))
        ShowWin95SwitchHelp(s);
    ShowStartDirectoryScreen(s, current);
}

void RunStartCheck(Switcher& s) {
    StartCheckPass pass;
    do {
        pass = StartCheckPass{};
    } while (RunPass(s, pass));

    if (pass.directoryState < kSetUpOnC) ShowStayScreen(s);

    (void)ChangeDirectory(s.pc, kRootC);
    if (Exists(s.pc, kMarkerSwitch) && Delete(s.pc, kMarkerSwitch)) ShowSwitchCompletedScreen(s);
}

}  // namespace zw
