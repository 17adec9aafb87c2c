// A blue box in the warning's middle, a magenta progress bar, the key band as a message row.
#include "preinstall/proposal_screen.h"

#include "common/screen/frames.h"
#include "common/screen/write_at.h"

namespace zw {

namespace {

constexpr uint8_t kBlue = 1, kRed = 4, kMagenta = 5, kLightCyan = 11, kYellow = 14, kWhite = 15;

}  // namespace

void ShowProposalScreen(Console& con) {
    con.SetBackground(kBlue);
    con.SetTextColor(kLightCyan);
    DrawDoubleFrame(con, 8, 8, 72, 14, kBlue);
    WriteAt(con, 9, 9, kYellow, "  Die Dateien  CONFIG.SYS und AUTOEXEC.BAT werden gelesen und"_t);
    WriteAt(con, 9, 10, kYellow, "        die Dateien CONFIG.NEU und AUTOEXEC.NEU erzeugt. "_t);
    WriteAt(con, 9, 11, kYellow, "   Prüfen Sie diese neuen Dateien erst und wenn OK, dann mit  "_t);
    WriteAt(con, 9, 12, kYellow, "        diesen neuen Dateien die alten Dateien ersetzen.     "_t);
    con.SetWindow(1, 20, 79, 23);
    con.SetTextColor(kWhite);
    con.ClearWindow();
    SetFullScreenWindow(con);
    WriteAt(con, 26, 21, kWhite, " BITTE DAS SCHREIBEN DER NEUEN DATEIEN ABWARTEN."_t);
    con.SetBackground(kMagenta);
    WriteAt(con, 11, 13, kWhite, "                                                           "_t);
}

void ShowProposalProgress(Console& con, uint16_t lines, TextView target) {
    Text text;
    text.Assign("Schreibe Zeile Nr "_t);
    text.AppendDecimal(lines, 3);
    text.AppendTruncating(" der neuen Datei "_t);
    text.AppendTruncating(target);
    text.AppendTruncating(' ');
    con.SetBackground(kMagenta);
    WriteAt(con, 14, 13, kWhite, text);
}

void ShowProposalsWritten(Console& con) {
    con.SetTextColor(kYellow);
    DrawFrame(con, 3, 20, 18, 22, kRed);
    DrawShadow(con, 3, 20, 18, 22, 0);
    con.SetBackground(kRed);
    WriteAt(con, 4, 21, kYellow, " ESC = WEITER "_t);
    con.SetBackground(kBlue);
    WriteAt(con, 26, 21, kWhite, "DIE DATEIEN CONFIG.NEU UND AUTOEXEC.NEU ERZEUGT."_t);
}

}  // namespace zw
