// The final screen's loop, the diskette-removal box and the restart screen.
#include "installer/final_screen.h"

#include "common/disk/catalogue.h"
#include "common/disk/dos_path.h"
#include "common/disk/rescue_floppy_check.h"
#include "common/restart.h"
#include "common/screen/end_screen.h"
#include "common/screen/frames.h"
#include "common/screen/help_viewer.h"
#include "common/screen/key_labels.h"
#include "common/screen/key_wait.h"
#include "common/screen/rule_line.h"
#include "common/screen/title_and_message_window.h"
#include "common/screen/write_at.h"

namespace zw {

namespace {

constexpr uint8_t kBlack = 0, kBlue = 1, kGreen = 2, kCyan = 3;
constexpr uint8_t kLightGrey = 7, kLightCyan = 11, kYellow = 14, kWhite = 15;
constexpr uint8_t kBlink = 16;
constexpr uint8_t kFinalHelpLine = 106;

struct Row {
    uint8_t colour;
    TextView text;
};

// Rows 10 to 15 of the message window, at column 4.
void WriteRows(Console& con, const Row (&rows)[6]) {
    for (uint8_t i = 0; i < 6; ++i)
        WriteMessageLine(con, static_cast<uint8_t>(10 + i), rows[i].colour, rows[i].text);
}

constexpr Row kWhatWasDone[6] = {
    {kYellow, "    Alle Systemdateien und der Bootsektor von MS-DOS wuden gesichert.    "_t},
    {kYellow, " Die Neuen Verzeichnisse und Systembootdateien MS-DOS und WINDOWS wurden "_t},
    {kYellow, "            für die Installation von Windows 95 vorbereitet.             "_t},
    {kWhite, "  Nach dem Neustart Ihres PC installieren Sie WINDOWS 95 und folgen den  "_t},
    {kWhite, "   Hilfen von Windows 95 und Zweiwelt. Nach 4 Neustarts von Windows 95   "_t},
    {kWhite, "   wird noch zwei mal gesichert und dann ist ZWEIWELT entgültig aktiv.   "_t},
};

constexpr Row kWhyRestart[6] = {
    {kYellow, "   SIE HABEN ESC GEDRÜCKT UND MÖCHTEN DEN PC JETZT NICHT NEU STARTEN ?   "_t},
    {kWhite, "  Die aktuelle Konfiguration wird Fehlermeldungen anzeigen, deshalb ist  "_t},
    {kWhite, "                  ein Neustart unbedingt erforderlich.                   "_t},
    {kWhite, "  Drücken Sie jetzt die Entertaste oder entnehmen Sie die Diskette und   "_t},
    {kWhite, "               schalten Sie Ihren PC aus und wieder ein.                 "_t},
    {kWhite, "Sie können auch die falschen Meldungen lesen um dann doch neu zu starten."_t},
};

void DrawFinalScreen(Console& con) {
    OpenMessageWindow(con, 16);
    WriteMessageLine(con, 9, kLightCyan, kDoubleRule);
    WriteMessageLine(con, 8, kYellow, "  > ENDE DER ZWEIWELT-INSTALLATION UND WINDOWS-95-UPDATE-VORBEREITUNG <  "_t);
    WriteRows(con, kWhatWasDone);
    DrawKeyLabel(con, kLabelEscCancelCyan);
    DrawKeyLabel(con, kLabelF1InstallHelp);
    DrawKeyLabel(con, kLabelEnterRestart);
}

// After ESC: ENTER goes back to the final screen, F5 ends the program.
void AskWhyNoRestart(Installer& in) {
    Console& con = in.con;
    DrawKeyLabel(con, kLabelF5Cancel);
    WriteRows(con, kWhyRestart);
    if (WaitForKey(con, kKeyEnter, kKeyF5) == kKeyF5)
        CancelToEndScreen(in.pc, con, kInstallerEndTitle);
}

void ShowRemoveDisketteBox(Console& con) {
    con.SetWindow(8, 9, 72, 14);
    con.SetBackground(kCyan);
    con.ClearWindow();
    con.SetWindow(10, 10, 70, 13);
    con.SetBackground(kBlue);
    con.ClearWindow();
    WriteAt(con, 3, 2, kWhite, "  BITTE NEHMEN SIE VOR DEM BOOTEN ERST DIE DISKETTE AUS"_t);
    WriteAt(con, 3, 3, kWhite, "LAUFWERK A, DIE NOTSTARTDISKETTE KÖNNEN SIE SPÄTER TESTEN."_t);
    SetFullScreenWindow(con);
}

[[noreturn]] void RestartWithNewDirectories(Installer& in) {
    Console& con = in.con;
    con.SetTextColor(kBlack);
    DrawFrame(con, 17, 10, 62, 12, kGreen);
    DrawShadow(con, 17, 10, 62, 12, kBlack);
    con.SetBackground(kGreen);
    WriteAt(con, 18, 11, kBlack, "  DIE NEUEN VERZEICHNISSE WERDEN AKTIVIERT"_t);
    con.SetBackground(kBlack);
    WriteAt(con, 33, 13, kLightCyan + kBlink, "- Warmstart -"_t);
    SetFullScreenWindow(con);
    con.SetTextColor(kLightGrey);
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
        DrawFinalScreen(in.con);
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
            ShowRemoveDisketteBox(in.con);
        }
    }
}

}  // namespace zw
