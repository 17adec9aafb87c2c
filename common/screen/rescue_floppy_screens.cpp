// The floppy test's screens: the frame, the notice while A: is checked, the outcome box.
#include "common/screen/rescue_floppy_screens.h"

#include "common/disk/dos_path.h"
#include "common/screen/frames.h"
#include "common/screen/key_labels.h"
#include "common/screen/key_wait.h"
#include "common/screen/notice_box.h"
#include "common/screen/rule_line.h"
#include "common/screen/title_and_message_window.h"
#include "common/types.h"
#include "common/screen/write_at.h"

namespace zw {

namespace {

constexpr uint8_t kBlink = 16;
constexpr TextView kBoxRule = "─────────────────────────────────────────────────────────────"_t;
constexpr TextView kBoxDoubleRule = " ═══════════════════════════════════════════════════════════ "_t;

void FillArea(Console& con, uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, uint8_t background) {
    con.SetWindow(x1, y1, x2, y2);
    con.SetBackground(background);
    con.ClearWindow();
    SetFullScreenWindow(con);
}

void DrawTestScreen(Console& con, const FloppyTestLook& look) {
    look.drawFrame(con);
    OpenNoticeBox(con);
    WriteAt(con, 3, 2, 14 + kBlink, " DISKETTE WIRD GETESTET, BITTE WARTEN !!"_t);
    SetFullScreenWindow(con);
    if (look.escLabel) {
        DrawKeyLabel(con, *look.escLabel);
        return;
    }
    con.SetTextColor(kLabelCyan.lines);
    DrawFrame(con, 5, 17, 21, 19, kLabelCyan.box);
    con.SetBackground(kLabelCyan.box);
    WriteAt(con, 6, 18, kLabelCyan.text, " ESC = Abbruch "_t);
}

void ShowOutcomeBox(Console& con, uint8_t outcome, uint16_t usedKb, const FloppyTestLook& look) {
    FillArea(con, 8, 9, 72, 15, 2);
    FillArea(con, 10, 10, 70, 14, 1);
    con.SetBackground(1);
    switch (outcome) {
    case kFloppyNone:
        WriteAt(con, 10, 11, 14, "           IM LAUFWERK A LIEGT NOCH KEINE DISKETTE.          "_t);
        WriteAt(con, 10, 12, 14, "           ════════════════════════════════════════          "_t);
        WriteAt(con, 10, 13, 15,
                look.firstRunSpelling
                    ? "  Neue, Formatierte Diskette einlegen und Leertaste drücken. "_t
                    : "  Neue, formatierte Diskette einlegen und Leertaste drücken. "_t);
        break;
    case kFloppyNotRescue:
        WriteAt(con, 10, 11, 14, " IM LAUFWERK A LIEGT NICHT DIE NOTSTARTDISKETTE FÜR ZWEIWELT "_t);
        WriteAt(con, 10, 12, 14, kBoxDoubleRule);
        WriteAt(con, 10, 13, 15, "  Die ZWEIWELT-Notstartdiskette in A: und Leertaste drücken. "_t);
        break;
    case kFloppyNotEmpty: {
        WriteAt(con, 10, 11, 14, "         DIE DISKETTE IM LAUFWERK A: IST NICHT LEER.         "_t);
        Text amount;
        amount.Assign("  Auf dieser Diskette sind schon "_t);
        amount.AppendDecimal(usedKb, 4);
        amount.AppendTruncating(" KB Daten gespeichert.!"_t);
        WriteAt(con, 10, 12, 11, amount);
        WriteAt(con, 10, 13, 15, "  NEUE, FORMATIERTE DISKETTE EINLEGEN UND LEERTASTE DRÜCKEN. "_t);
        break;
    }
    default:
        WriteAt(con, 10, 11, 14, " DIE DISKETTE IM LAUFWERK A: KANN NICHT BESCHRIEBEN WERDEN.? "_t);
        WriteAt(con, 10, 12, 14, kBoxDoubleRule);
        WriteAt(con, 10, 13, 15,
                outcome == kFloppyFull ? " Die Diskette ist voll, Platz schaffen und Leertaste drücken."_t
                                       : "  Bitte den Schreibschutz schliessen und Leertaste drücken.. "_t);
        break;
    }
    WriteAt(con, 10, 14, 15 + kBlink, kBoxRule);
}

}  // namespace

void DrawInstallerFloppyFrame(Console& con) {
    OpenMessageWindow(con, 21);
    WriteMessageLine(con, 8, 14, "         >> ALLE SYSTEMDATEN AUF LAUFWERK C: WERDEN GESICHERT <<         "_t);
    WriteMessageLine(con, 9, 15, "        Bitte die Installation abwarten und keine Taste drücken.!        "_t);
    WriteMessageLine(con, 10, 11, kDoubleRule);
    WriteMessageLine(con, 12, 11, kSingleRule);
    WriteMessageLine(con, 15, 11, kDoubleRule);
}

void TestRescueFloppy(Machine& pc, Console& con, uint8_t& state, const FloppyTestLook& look) {
    const uint8_t mode = state;
    for (;;) {
        // The test enters A:\ and A:\SYSTEME; the current drive and A:'s own directory go
        // back as they were.
        Text remembered;
        CurrentDirectory(pc, remembered);
        const RememberedDirectory onA(pc, kDriveA);
        DrawTestScreen(con, look);
        uint16_t usedKb = 0;
        const uint8_t outcome = CheckDriveA(pc, mode, usedKb);
        if (outcome < 100) {
            onA.PutBack(pc);
            (void)EnterDirectory(pc, remembered);
            state = 0;
            return;
        }
        state = outcome;
        ShowOutcomeBox(con, outcome, usedKb, look);
        onA.PutBack(pc);
        const uint8_t key = WaitForKey(con, kKeySpace, kKeyEsc);
        (void)EnterDirectory(pc, remembered);
        if (key == kKeyEsc) {
            state = 100;
            return;
        }
    }
}

void RequireRescueFloppy(Machine& pc, Console& con) {
    for (;;) {
        uint8_t state = kRescueFloppyMode;
        TestRescueFloppy(pc, con, state);
        if (state == 0) return;
        ShowFloppyAbortScreen(con);
    }
}

void ShowFloppyAbortScreen(Console& con) {
    OpenMessageWindow(con, 16);
    WriteMessageLine(con, 8, 14, "      >>> ABBRUCH ODER FEHLER BEIM ERGÄNZEN DER NOTSTARTDIKETTE <<<      "_t);
    WriteMessageLine(con, 10, 11, kDoubleRule);
    WriteMessageLine(con, 11, 11, "       SIE MÜSSEN DIE NOTSTARTDISKETTE BENUTZEN UND DATEN ERGÄNZEN.      "_t);
    WriteMessageLine(con, 12, 11, "              DIE ZWEIWELT-NOTSTARTDISKETTE WIRD NOCH ÖFTER              "_t);
    WriteMessageLine(con, 13, 11, "                 FÜR WEITERE DATENSICHERUNGEN BENÖTIGT.                  "_t);
    WriteMessageLine(con, 15, 15, "     Der Installationsabbruch wird nur in Ihrem Interesse verhindert.    "_t);
    DrawKeyLabel(con, 19, 61, kLabelCyan, " DISKETTE EINLEGEN UND LEERTASTE DRÜCKEN "_t);
    WaitForKey(con, kKeySpace);
}

}  // namespace zw
