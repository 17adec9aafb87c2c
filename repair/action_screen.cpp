// The shared parts of the F5 and F6 screens.
#include "repair/action_screen.h"

#include "common/screen/frames.h"
#include "common/screen/rule_line.h"
#include "common/screen/write_at.h"
#include "repair/counted_files.h"

namespace zw {

namespace {

constexpr uint8_t kGrey = 7, kBlue = 1, kCyan = 3, kRed = 4;

void Blank(Console& con, uint8_t column, uint8_t row, uint8_t width, uint8_t background) {
    Text blanks;
    for (uint8_t i = 0; i < width; ++i) blanks.AppendTruncating(' ');
    con.SetBackground(background);
    WriteAt(con, column, row, 15, blanks);
}

constexpr TextView kWritten = "     UND DER BOOTSEKTOR DER FESTPLATTE WURDE AUCH NEU GESCHRIEBEN.!    "_t;
constexpr TextView kDosMissing = " DER BOOTSEKTOR WURDE NICHT ERNEUERT, DIE DATEI BOOT-DOS.─── FEHLT ??? "_t;
constexpr TextView kW95Missing = " DER BOOTSEKTOR WURDE NICHT ERNEUERT, DIE DATEI BOOT-W95.─── FEHLT ??? "_t;
constexpr TextView kWriteFailed = " DER BOOTSEKTOR WURDE NICHT ERNEUERT, SCHREIBFEHLER DER FESTPLATTE ??? "_t;
constexpr TextView kDosWrong = " DER BOOTSEKTOR WURDE NICHT ERNEUERT, DIE DATEI BOOT-DOS.─── IST FALSCH"_t;
constexpr TextView kW95Wrong = " DER BOOTSEKTOR WURDE NICHT ERNEUERT, DIE DATEI BOOT-W95.─── IST FALSCH"_t;
static_assert(kWritten.size() == 71 && kDosMissing.size() == 71 && kWriteFailed.size() == 71 &&
              kDosWrong.size() == 71 && kW95Wrong.size() == 71 && kW95Missing.size() == 71);

}  // namespace

void WriteOn(Console& con, uint8_t background, uint8_t column, uint8_t row, uint8_t colour,
             TextView text) {
    con.SetBackground(background);
    WriteAt(con, column, row, colour, text);
}

void DrawActionFrame(Console& con, TextView heading) {
    con.SetWindow(1, 6, 80, 23);
    con.SetBackground(kBlue);
    con.SetTextColor(15);
    con.ClearWindow();
    con.SetTextColor(15);
    DrawDoubleFrame(con, 3, 7, 77, 16, kGrey);
    DrawShadow(con, 3, 7, 77, 16, 0);
    WriteOnGrey(con, 4, 8, 0, heading);
    WriteOnGrey(con, 4, 9, 14, kDoubleRule);
    Blank(con, 2, 24, 19, kBlue);
    Blank(con, 60, 24, 19, kBlue);
    DrawKeyLabel(con, kLabelEscCancel);
}

void ShowLock(Repair& r, TextView lockLine, TextView hintFromC) {
    WriteOn(r.con, kRed, 7, 14, 14, lockLine);
    WriteOn(r.con, kCyan, 7, 15, 0,
            r.dataDrive == 'A' ? " Starten Sie die NOTSTART.EXE zur Probe im Verzeichnis C:\\SYSTEME "_t
                               : hintFromC);
    CursorOff(r.con);
}

void ShowActionStarted(Console& con, TextView waitLine) {
    CursorOff(con);
    for (uint8_t row = 19; row <= 22; ++row) Blank(con, 1, row, 80, kBlue);
    for (uint8_t row = 23; row <= 24; ++row) {
        Blank(con, 1, row, 22, kBlue);
        Blank(con, 58, row, 22, kBlue);
    }
    Blank(con, 7, 14, 70, kGrey);
    WriteOnGrey(con, 7, 15, 8 + 16, waitLine);
    ShowProgressLineStart(con);
}

void ShowBootSectorOutcome(Console& con, OwnBootSectorResult result, SystemCode system) {
    const bool dos = system == kSystemMsDos;
    TextView line = kWritten;
    if (result == kOwnBootSectorFileMissing) line = dos ? kDosMissing : kW95Missing;
    if (result == kOwnBootSectorWriteFailed) line = kWriteFailed;
    if (result == kOwnBootSectorFileWrong) line = dos ? kDosWrong : kW95Wrong;
    WriteOn(con, kCyan, 5, 13, result == kOwnBootSectorWritten ? 15 : 14, line);
}

void BlankRow15(Console& con) { Blank(con, 7, 15, 70, kGrey); }

}  // namespace zw
