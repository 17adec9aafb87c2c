// The result screen: a question for the drive while both qualify, its confirmation, then
// the summary of the choice and ENTER to install.
#include "installer/drive_choice.h"

#include "common/help_viewer.h"
#include "common/screen/cursor.h"
#include "common/screen/key_wait.h"
#include "installer/installer_screens.h"
#include "installer/system_check_screens.h"

namespace zw {

namespace {

namespace is = installer_screens;

constexpr uint8_t kDriveHelpLine = 25;

void AppendMb(Text& text, int16_t mb) { text.AppendDecimal(static_cast<uint16_t>(mb)); }

void DrawResultFrame(Installer& in) {
    DrawScreen(in.con, is::kTestFrame);
    DrawScreen(in.con, is::kResultHeading);
    WriteSystemHeadLine(in);
}

// True with in.drive set when the user chose and confirmed a drive; false on ESC or N.
bool AskForDrive(Installer& in) {
    Console& con = in.con;
    Text free;
    free.Assign("   Laufwerk C: hat "_t);
    AppendMb(free, in.mbFreeC);
    free.AppendTruncating(" MB frei und Laufwerk D: hat "_t);
    AppendMb(free, in.mbFreeD);
    free.AppendTruncating(" MB frei."_t);
    const TextView freeLine = free;
    DrawScreen(con, is::kDriveQuestion, &freeLine);
    CursorOn(con);
    con.GotoXY(69, 15);
    const uint8_t key = WaitForKey(con, 'C', 'c', 'D', 'd', kKeyEsc);
    if (key == kKeyEsc) return false;
    const bool onC = key == 'C' || key == 'c';
    in.drive.Assign(onC ? "C:"_t : "D:"_t);

    DrawScreen(con, is::kDriveConfirmation, onC ? &is::kConfirmC : &is::kConfirmD);
    con.GotoXY(74, 15);
    const uint8_t answer = WaitForKey(con, 'J', 'j', 'N', 'n', kKeyEsc);
    return answer == 'J' || answer == 'j';
}

void ShowChoice(Installer& in) {
    Text where;
    where.Assign("      des 2. Betriebssystemes WINDOWS 95 auf Festplattenlaufwerk "_t);
    where.AppendTruncating(in.drive);
    where.AppendTruncating("    "_t);
    Text room;
    room.Assign("WINDOWS 95 benötigt mindestens 120 MB und Laufwerk "_t);
    room.AppendTruncating(in.drive);
    room.AppendTruncating(" hat "_t);
    AppendMb(room, in.drive[0] == 'C' ? in.mbFreeC : in.mbFreeD);
    room.AppendTruncating(" MB frei."_t);
    const TextView slots[] = {where, room};
    DrawScreen(in.con, is::kDriveChosen, slots);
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
