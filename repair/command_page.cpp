// The command-level page. It runs nothing: the box is only a frame around the prompt that
// COMMAND.COM prints once the program has ended.
#include "repair/command_page.h"

#include "common/screen/cursor.h"
#include "common/screen/frames.h"
#include "common/screen/write_at.h"

namespace zw {

namespace {

constexpr uint8_t kLightGrey = 7, kLightGreen = 10, kLightCyan = 11, kLightRed = 12,
                  kYellow = 14, kWhite = 15;
constexpr uint8_t kEndStatus = 101;

constexpr TextView kBoxBlankRow =
    "                                                                            │"_t;

void DrawInputBox(Console& con) {
    con.SetBackground(0);
    WriteAt(con, 1, 13, kLightGrey,
            "───────────────────────>Befehl eingeben und Enter<──────────────────────────┐"_t);
    for (uint8_t row = 14; row <= 16; ++row) WriteAt(con, 1, row, kLightGrey, kBoxBlankRow);
    WriteAt(con, 1, 17, kLightGrey,
            "────────────────────────────────────────────────────────────────────────────┘"_t);
    WriteAt(con, 56, 14, kLightGrey, "UNDELETE C:\\        "_t);
    WriteAt(con, 56, 15, kLightGrey, "UNDELETE C:\\SYSTEME "_t);
    WriteAt(con, 56, 16, kLightGrey, "REPARIER = Zum Menü."_t);
}

}  // namespace

void ShowCommandPage(Repair& r) {
    Console& con = r.con;
    CursorOn(con);
    SetFullScreenWindow(con);
    con.SetBackground(0);
    con.SetTextColor(kYellow);
    con.ClearWindow();
    DrawDoubleFrame(con, 9, 2, 71, 4, 0);
    con.SetBackground(0);
    WriteAt(con, 11, 3, kYellow, ">> ANLEITUNG ZUR DATEIREPARATUR IN DER DOS-BEFEHLSEBENE. <<"_t);

    WriteAt(con, 2, 6, kLightGreen, "1. Bevor ein Fehler entstanden ist eine zweite Notartdiskette erstellen."_t);
    WriteAt(con, 2, 7, kLightGreen, "   Duplizieren Sie diese Diskette mit dem MS-DOS-Befehl: DISKCOPY A: A: /V "_t);
    WriteAt(con, 2, 8, kLightGreen, "   Diesen Befehl aber bitte nur vom Laufwerk C starten."_t);
    WriteAt(con, 2, 11, kLightGreen, "2."_t);
    WriteAt(con, 2, 19, kLightRed, "3."_t);

    con.SetTextColor(kLightGreen);
    DrawFrame(con, 4, 10, 77, 12, 0);
    con.SetBackground(0);
    WriteAt(con, 5, 11, kLightGrey, " GELÖSCHTE DATEIEN HERSTELLEN:    UNDELETE C:\\ oder UNDELETE C:\\SYSTEME "_t);
    WriteAt(con, 39, 11, kWhite, "UNDELETE C:\\"_t);
    WriteAt(con, 57, 11, kWhite, "UNDELETE C:\\SYSTEME"_t);

    con.SetTextColor(kLightCyan);
    DrawFrame(con, 4, 18, 77, 23, 0);
    con.SetBackground(0);
    WriteAt(con, 5, 20, kLightGrey, " Zuerst den MS-DOS-Befehl:   SYS A: C:                       eingeben.."_t);
    WriteAt(con, 5, 21, kLightGrey, " Danach den MS-DOS-Befehl:   COPY A:\\ORIGINAL\\*.* /V C:\\     eingeben.."_t);
    con.SetBackground(4);
    WriteAt(con, 6, 22, kWhite, " ACHTUNG !   DIE BEFEHLE VON 3 ZERSTÖREN DAS INSTALLIERTE WINDOWS-95. "_t);
    WriteAt(con, 5, 19, kWhite, " REPARATURANLEITUNG FÜR DEN ABSOLUTEN NOTFALL UND NUR BEI SYSTEMABSTURZ "_t);

    con.SetBackground(0);
    WriteAt(con, 3, 24, kLightGreen, " Ohne Notfall nun die Diskette entnehmen, PC neu starten, und Duplizieren !!"_t);
    DrawInputBox(con);

    con.GotoXY(1, 14);
    r.pc.SetCtrlBreak(true);
    EndProgram(r.pc, kEndStatus);
}

}  // namespace zw
