// The result screen: a question for the drive while both qualify, its confirmation, then
// the summary of the choice and ENTER to install.
#include "installer/drive_choice.h"

#include "common/screen/cursor.h"
#include "common/screen/help_viewer.h"
#include "common/screen/key_labels.h"
#include "common/screen/key_wait.h"
#include "common/screen/rule_line.h"
#include "common/screen/title_and_message_window.h"
#include "common/screen/write_at.h"
#include "installer/system_check_screens.h"

namespace zw {

namespace {

constexpr uint8_t kBlue = 1, kRed = 4, kLightCyan = 11, kYellow = 14, kWhite = 15;
constexpr uint8_t kDriveHelpLine = 25;
constexpr TextView kBlankLine = "                                                                        "_t;

void AppendMb(Text& text, int16_t mb) { text.AppendDecimal(static_cast<uint16_t>(mb)); }

void DrawResultFrame(Installer& in) {
    OpenMessageWindow(in.con, 16);
    WriteMessageLine(in.con, 10, kLightCyan, kDoubleRule);
    WriteAt(in.con, 19, 8, kYellow, ">> KEIN FEHLER BEIM SYSTEMTEST GEFUNDEN <<"_t);
    WriteSystemHeadLine(in);
}

// True with in.drive set when the user chose and confirmed a drive; false on ESC or N.
bool AskForDrive(Installer& in) {
    Console& con = in.con;
    con.SetBackground(kRed);
    WriteAt(con, 6, 11, kYellow, " Für die WINDOWS 95 benötigen Sie mindestens 120 MB freien Speicher."_t);
    Text free;
    free.Assign("   Laufwerk C: hat "_t);
    AppendMb(free, in.mbFreeC);
    free.AppendTruncating(" MB frei und Laufwerk D: hat "_t);
    AppendMb(free, in.mbFreeD);
    free.AppendTruncating(" MB frei."_t);
    WriteAt(con, 6, 12, kWhite, free);
    WriteAt(con, 6, 13, kWhite, "    Bitte wählen Sie, welches Festplattenlaufwerk für Installation"_t);
    WriteAt(con, 6, 14, kWhite, "                von WINDOWS 95 vorbereitet werden soll."_t);
    con.SetBackground(kBlue);
    WriteAt(con, 10, 15, kYellow, " Festplattenlaufwerk für WINDOWS 95 C: oder D:  ( C / D )  ? "_t);
    DrawKeyLabel(con, kLabelEscNewChoice);
    CursorOn(con);
    con.GotoXY(69, 15);
    const uint8_t key = WaitForKey(con, 'C', 'c', 'D', 'd', kKeyEsc);
    if (key == kKeyEsc) return false;
    const bool onC = key == 'C' || key == 'c';
    in.drive.Assign(onC ? "C:"_t : "D:"_t);

    con.SetBackground(kBlue);
    Text confirm;
    if (onC) {
        confirm.Assign(" Sie möchten WINDOWS 95 auch auf Laufwerk "_t);
        confirm.AppendTruncating(in.drive);
        confirm.AppendTruncating(" installieren,  ( J/N )  ? "_t);
    } else {
        confirm.Assign(" Sie möchten für WINDOWS 95 das Laufwerk "_t);
        confirm.AppendTruncating(in.drive);
        confirm.AppendTruncating(" vorbereiten,  ( J / N )  ? "_t);
    }
    WriteAt(con, 5, 15, kWhite, confirm);
    DrawKeyLabel(con, kLabelEscNewChoice);
    con.GotoXY(74, 15);
    const uint8_t answer = WaitForKey(con, 'J', 'j', 'N', 'n', kKeyEsc);
    return answer == 'J' || answer == 'j';
}

void ShowChoice(Installer& in) {
    Console& con = in.con;
    CursorOff(con);
    con.SetBackground(kRed);
    WriteAt(con, 4, 12, kLightCyan, kDoubleRule);
    WriteAt(con, 5, 11, kWhite, kBlankLine);
    WriteAt(con, 5, 15, kWhite, kBlankLine);
    WriteAt(con, 5, 13, kWhite, "   Mit der ENTERTASTE starten Sie die Datensicherung Ihres gewohnten    "_t);
    WriteAt(con, 5, 14, kWhite, "       Betriebssystems und die Vorbereitung auf die Installation        "_t);
    Text where;
    where.Assign("      des 2. Betriebssystemes WINDOWS 95 auf Festplattenlaufwerk "_t);
    where.AppendTruncating(in.drive);
    where.AppendTruncating("    "_t);
    WriteAt(con, 5, 15, kWhite, where);
    Text room;
    room.Assign("WINDOWS 95 benötigt mindestens 120 MB und Laufwerk "_t);
    room.AppendTruncating(in.drive);
    room.AppendTruncating(" hat "_t);
    AppendMb(room, in.drive[0] == 'C' ? in.mbFreeC : in.mbFreeD);
    room.AppendTruncating(" MB frei."_t);
    WriteAt(con, 5, 11, kYellow, room);
    DrawKeyLabel(con, kLabelEscNewChoice);
    DrawKeyLabel(con, kLabelF1InstallHelp);
    DrawKeyLabel(con, kLabelEnterInstall);
}

}  // namespace

void RunDriveChoice(Installer& in) {
    for (;;) {
        in.drive.Clear();
        DrawResultFrame(in);
        if (in.mbFreeC >= kWindows95NeedMb && in.mbFreeD >= kWindows95NeedMb) {
            if (!AskForDrive(in)) continue;
        } else {
            // The system test lets the installation on only when one of them qualifies.
            in.drive.Assign(in.mbFreeC >= kWindows95NeedMb ? "C:"_t : "D:"_t);
        }
        ShowChoice(in);
        const uint8_t key = WaitForKey(in.con, kKeyF1, kKeyEsc, kKeyEnter);
        if (key == kKeyEnter) return;
        if (key == kKeyF1) ShowHelpText(in.pc, in.con, kDriveHelpLine);
    }
}

}  // namespace zw
