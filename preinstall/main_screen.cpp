// The main screen is built afresh, tests and all, whenever the user comes back to it; the
// warning count stays as the pass's checks left it.
#include "preinstall/main_screen.h"

#include "common/screen/frames.h"
#include "common/screen/help_viewer.h"
#include "common/screen/key_wait.h"
#include "common/screen/rule_line.h"
#include "common/screen/title_and_message_window.h"
#include "common/screen/write_at.h"
#include "preinstall/information_screens.h"
#include "preinstall/label_box.h"
#include "preinstall/machine_tests.h"
#include "preinstall/pre_installer_screens.h"
#include "preinstall/pre_installer_titles.h"
#include "preinstall/findings_screen.h"

namespace zw {

namespace {

// The help speaks of a Windows 95 tree in C:\WINDOWS from line 24, of the installation from 48.
constexpr uint8_t kHelpLineWindows95Tree = 24, kHelpLineMain = 48;

constexpr LabelStyle kBlueCyan{1, 11, 11};
constexpr LabelBox kEscLabel{" ESC = Abbruch "_t, 3, 19, 19, {4, 14, 14}, true, 4};
constexpr LabelBox kEnterLabel{" ENTER = STARTEN"_t, 59, 19, 77, {4, 15, 15}, true, 60};
constexpr LabelBox kF1Label{" F1 = HILFE "_t, 24, 19, 37, kBlueCyan, false, 25};
constexpr LabelBox kF2Label{" F2 = KURZTEST"_t, 40, 19, 56, kBlueCyan, false, 41};
// With errors the F2 box blinks, so the user finds the test result.
constexpr LabelBox kF2LabelErrors{" F2 = KURZTEST"_t, 40, 19, 56, {1, 11 + 16, 14}, false, 41};
constexpr LabelBox kF3Label{"F3 =  LESEN"_t, 4, 23, 18, {1, 10, 10}, false, 6};

constexpr TextView kWarningBox[4] = {
    " Erst die notierte"_t,
    "    Warnmeldung   "_t,
    "  beseitigen  und  "_t,
    " dann installieren."_t,
};

void DrawWarningBox(Console& con) {
    con.SetTextColor(12 + 16);
    DrawDoubleFrame(con, 59, 19, 79, 25, 1);
    con.SetBackground(1);
    WriteAt(con, 60, 20, 14, "   << ACHTUNG >>  "_t);
    for (uint8_t i = 0; i < 4; ++i) WriteAt(con, 60, static_cast<uint8_t>(21 + i), 15, kWarningBox[i]);
}

void DrawMainScreen(PreInstaller& p) {
    Console& con = p.con;
    ShowTitleBar(con, kPreInstallerTitle);
    OpenMessageWindow(con, 16);
    WriteMainHeading(con);
    WriteMessageLine(con, 12, 10, " Diese spezielle Zweiweltversion wurde für WINDOWS-95-UPDATE geschrieben."_t);
    WriteMessageLine(con, 13, 10, "   Drücken Sie die Taste F3 und Sie erhalten ausführliche Informationen. "_t);
    WriteMessageLine(con, 14, 15, " Bei der Installation werden alle Daten in C:\\ und C:\\SYSTEME gesichert, "_t);
    WriteMessageLine(con, 15, 15, "        dabei wird eine neue Zweiwelt-Notstartdiskette angelegt.         "_t);
    if (p.errorCount != 0)
        WriteAt(con, 7, 16, 11, ">Drücken Sie bitte die F2-Taste, denn es wurde ein Fehler gemeldet<"_t);

    DrawLabelBox(con, kEscLabel);
    if (p.errorCount == 0) DrawLabelBox(con, kEnterLabel);
    DrawLabelBox(con, kF1Label);
    DrawLabelBox(con, p.errorCount == 0 ? kF2Label : kF2LabelErrors);
    DrawLabelBox(con, kF3Label);
    if (p.warningCount != 0) DrawWarningBox(con);
}

// The help viewer leaves rows 24 and 25 as they were; the F3 label must not stand beside it.
void BlankF3Label(Console& con) {
    SetFullScreenWindow(con);
    con.SetBackground(1);
    for (uint8_t row = 23; row <= 25; ++row) WriteAt(con, 3, row, 15, "                 "_t);
}

}  // namespace

void WriteMainHeading(Console& con) { DrawScreen(con, pre_installer_screens::kMainHeading); }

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
                BlankF3Label(p.con);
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
