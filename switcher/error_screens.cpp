// Error screens of the switcher's start check. Each waits for ESC and then shows the end
// screen (status 101); the unknown-error screen ends with status 0.
#include "switcher/error_screens.h"

#include "common/screen/cursor.h"
#include "common/screen/dblspace_warning.h"
#include "common/screen/key_labels.h"
#include "common/screen/key_wait.h"
#include "common/screen/title_and_message_window.h"
#include "switcher/closing_screens.h"
#include "switcher/start_check_screens.h"
#include "switcher/title_frame.h"

namespace zw {

namespace cs = start_check_screens;

namespace {

[[noreturn]] void WaitForEscAndEnd(Switcher& s) {
    WaitForKey(s.con, kKeyEsc);
    ShowSwitcherEndScreen(s);
}

[[noreturn]] void ShowErrorText(Switcher& s, const cs::ErrorTexts& texts) {
    DrawScreen(s.con, cs::kErrorWindow, texts);
    WaitForEscAndEnd(s);
}

}  // namespace

void ShowSystemErrorScreen(Switcher& s) {
    if (s.currentSystem == kSystemUnknown) ShowErrorText(s, cs::kUnrecognised);

    Text recognised;
    recognised.Assign(cs::kRecognisedSystem);
    recognised.AppendTruncating(s.systemText);
    const auto& f = cs::kForeignSystem;
    const cs::ErrorTexts texts = {f[0], recognised, f[2], f[3], f[4]};
    ShowErrorText(s, texts);
}

void ShowDirectoryErrorScreen(Switcher& s, DirectoryState state) {
    ShowErrorText(s, cs::kDirectoryErrors[state]);
}

void ShowStartDirectoryScreen(Switcher& s, TextView currentDirectory) {
    Console& con = s.con;
    DrawScreen(con, cs::kStartDirectoryHeading);
    WriteDirectoryLine(con, 9, kLightRed, cs::kCurrentDirectoryLabel, currentDirectory);
    DrawScreen(con, cs::kStartDirectoryLines);
    WaitForEscAndEnd(s);
}

void ShowDblspaceScreen(Switcher& s, uint8_t line) {
    DrawDblspaceWarning(s.con, line,
                        {"          Zweiwelt darf nicht mit Dblspace gestartet werden."_t,
                         kDblspaceHoldsZweiwelt, kDblspaceMustStop});
    DrawKeyLabel(s.con, kLabelEscCancel);
    WaitForEscAndEnd(s);
}

void ShowUnknownErrorScreen(Switcher& s) {
    Console& con = s.con;
    DrawTitleFrame(s, TitleFrameBackground::kClearScreen);
    DrawFooter(s);
    DrawScreen(con, cs::kErrorWindow, cs::kUnknownError);
    WaitForKey(con, kKeyEsc);
    CursorOn(con);
    EndProgram(s.pc, kExitDone);
}

}  // namespace zw
