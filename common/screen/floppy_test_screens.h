// The floppy test's screens as tables (common/screen/screen_table.h), shared by the programs
// that test drive A:.
#pragma once

#include "common/screen/rule_line.h"
#include "common/screen/screen_table.h"

namespace zw::floppy_test_screens {

using namespace screen;
// The catalogue has a Slot of its own.
using screen::Slot;

// The notice over the program's frame while A: is tested.
inline constexpr ScreenEntry kTestNotice[] = {
    Area(16, 9, 64, 13, kCyan),
    Area(18, 10, 62, 12, kBlue),
    At(20, 11, Blinking(kYellow), " DISKETTE WIRD GETESTET, BITTE WARTEN !!"_t),
};
// The small ESC box of the programs without an ESC label in the key band.
inline constexpr ScreenEntry kEscBox[] = {
    TextColour(kLightCyan),
    Frame(5, 17, 21, 19, kCyan),
    Background(kCyan),
    At(6, 18, kBlack, " ESC = Abbruch "_t),
};

// The outcome: the box, one of the four texts in it, the rule under them.
inline constexpr ScreenEntry kOutcomeBox[] = {
    Area(8, 9, 72, 15, kGreen),
    Area(10, 10, 70, 14, kBlue),
};
inline constexpr TextView kBoxDoubleRule = " ═══════════════════════════════════════════════════════════ "_t;
// Slot: the request, in the program's own spelling.
inline constexpr ScreenEntry kNoDiskette[] = {
    At(10, 11, kYellow, "           IM LAUFWERK A LIEGT NOCH KEINE DISKETTE.          "_t),
    At(10, 12, kYellow, "           ════════════════════════════════════════          "_t),
    Slot(10, 13, kWhite, 0),
};
inline constexpr TextView kInsertNew = "  Neue, formatierte Diskette einlegen und Leertaste drücken. "_t;
inline constexpr TextView kInsertNewFirstRun = "  Neue, Formatierte Diskette einlegen und Leertaste drücken. "_t;
inline constexpr ScreenEntry kNotRescue[] = {
    At(10, 11, kYellow, " IM LAUFWERK A LIEGT NICHT DIE NOTSTARTDISKETTE FÜR ZWEIWELT "_t),
    At(10, 12, kYellow, kBoxDoubleRule),
    At(10, 13, kWhite, "  Die ZWEIWELT-Notstartdiskette in A: und Leertaste drücken. "_t),
};
// Slot: how much the diskette holds.
inline constexpr ScreenEntry kNotEmpty[] = {
    At(10, 11, kYellow, "         DIE DISKETTE IM LAUFWERK A: IST NICHT LEER.         "_t),
    Slot(10, 12, kLightCyan, 0),
    At(10, 13, kWhite, "  NEUE, FORMATIERTE DISKETTE EINLEGEN UND LEERTASTE DRÜCKEN. "_t),
};
// Slot: kFull or kWriteProtected.
inline constexpr ScreenEntry kNotWritable[] = {
    At(10, 11, kYellow, " DIE DISKETTE IM LAUFWERK A: KANN NICHT BESCHRIEBEN WERDEN.? "_t),
    At(10, 12, kYellow, kBoxDoubleRule),
    Slot(10, 13, kWhite, 0),
};
inline constexpr TextView kFull = " Die Diskette ist voll, Platz schaffen und Leertaste drücken."_t;
inline constexpr TextView kWriteProtected = "  Bitte den Schreibschutz schliessen und Leertaste drücken.. "_t;
inline constexpr ScreenEntry kOutcomeRule[] = {
    At(10, 14, Blinking(kWhite), "─────────────────────────────────────────────────────────────"_t),
};

// EINBAUEN's frame around the test, and its screen when the test was left with ESC.
inline constexpr ScreenEntry kInstallerFrame[] = {
    MessageWindow(21),
    Line(8, kYellow, "         >> ALLE SYSTEMDATEN AUF LAUFWERK C: WERDEN GESICHERT <<         "_t),
    Line(9, kWhite, "        Bitte die Installation abwarten und keine Taste drücken.!        "_t),
    Line(10, kLightCyan, kDoubleRule),
    Line(12, kLightCyan, "─────────────────────────────────────────────────────────────────────────"_t),
    Line(15, kLightCyan, kDoubleRule),
};
inline constexpr ScreenEntry kInstallerAbort[] = {
    MessageWindow(16),
    Line(8, kYellow, "      >>> ABBRUCH ODER FEHLER BEIM ERGÄNZEN DER NOTSTARTDIKETTE <<<      "_t),
    Line(10, kLightCyan, kDoubleRule),
    Line(11, kLightCyan, "       SIE MÜSSEN DIE NOTSTARTDISKETTE BENUTZEN UND DATEN ERGÄNZEN.      "_t),
    Line(12, kLightCyan, "              DIE ZWEIWELT-NOTSTARTDISKETTE WIRD NOCH ÖFTER              "_t),
    Line(13, kLightCyan, "                 FÜR WEITERE DATENSICHERUNGEN BENÖTIGT.                  "_t),
    Line(15, kWhite, "     Der Installationsabbruch wird nur in Ihrem Interesse verhindert.    "_t),
    Label(19, 61, kLabelCyan, " DISKETTE EINLEGEN UND LEERTASTE DRÜCKEN "_t),
};

}  // namespace zw::floppy_test_screens
