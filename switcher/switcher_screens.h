// ZWEIWELT's screens as tables (common/screen/screen_table.h).
#pragma once

#include "common/screen/zweiwelt_title.h"

namespace zw::switcher_screens {

using namespace screen;

// The wait while a disk cache is active, under the system's title; slots 0 and 1 are the two
// lines of what was found.
inline constexpr ScreenEntry kCacheWait[] = {
    FullScreen(),
    Background(kBlue),
    At(4, 8, kYellow, kDiskCacheActive),
    screen::Slot(4, 10, kYellow, 0),
    screen::Slot(4, 11, kYellow, 1),
    At(4, 12, kWhite, "BITTE WARTEN SIE EINE MINUTE, ODER BIS ALLE DATEN ZURÜCKGESCHRIEBEN SIND,"_t),
    At(4, 13, kWhite, " UND DIE LAUFWERKSANZEIGE DER FESTLATTE KEINE AKTIVITÄTEN MEHR ANZEIGT."_t),
    At(4, 15, Blinking(kYellow), "      ──────>                                           <──────"_t),
    At(21, 15, kWhite, "ERST DANACH DIE LEERTASTE DRÜCKEN !"_t),
};
inline constexpr TextView kCacheDeviceLines[] = {
    "     Ein TSR Programm wie SMARTDRV kann den Betriebssystemwechsel  "_t,
    "           behindern und dabei den Bootsektor beschädigen."_t,
};
inline constexpr TextView kSmartdrvLines[] = {
    "   DAS AKTIVE DATENTRÄGER-CACHE-PROGRAMM SMARTDRV WURDE ERKANNT UND"_t,
    "           STÖRT PC-ZWEIWELT ERHEBLICH BEIM SYSTEMWECHSEL."_t,
};

// The target system's files are missing; slot 0 names the system.
inline constexpr ScreenEntry kMissingTarget[] = {
    FullScreen(),
    TextColour(kYellow),
    Frame(2, 7, 77, 23, kCyan),
    Shadow(2, 7, 77, 23),
    TextColour(Blinking(kYellow)),
    Frame(4, 17, 75, 22, kCyan),
    Background(kCyan),
    screen::Slot(3, 8, kBlack, 0),
    At(5, 10, kBlack, "       Ein TSR Programm hat beim letzten Betriebssytemwechsel"_t),
    At(5, 11, kBlack, "das Zurückschreiben der Daten verzögert, oder Dateien wurden gelöscht."_t),
    At(5, 13, kBlack, "    SMARTDRV DEAKTIVIEREN, ODER DATEN IM PAPIERKORB VON WINDOWS-95."_t),
    At(5, 14, kBlack, "   Lesen Sie dazu in den Handbüchern von MS-DOS und WINDOWS-95 nach."_t),
    At(5, 16, kLightBlue, "       DATENFEHLER MIT DER ZWEIWELT-NOTSTARTDISKETTE ÜBERPRÜFEN."_t),
    At(5, 18, kYellow, " DAS PROGRAMM VERSUCHT DEN GESTARTETEN SYSTEMWECHSEL ZU REAKTIVIEREN."_t),
    At(5, 19, kWhite, "  BITTE WARTEN SIE AB, BIS ALLE DATEN ZURÜCKGESCHRIEBEN SIND UND DIE"_t),
    At(5, 20, kWhite, "    LAUFWERKSANZEIGE DER FESTLATTE KEINE AKTIVITÄTEN MEHR ANZEIGT."_t),
    At(5, 21, kWhite, "             DRÜCKEN SIE BITTE ERST DANACH DIE ENTERTASTE."_t),
};
inline constexpr TextView kWindows95Missing = "     DIE ZIELDATEN VON WINDOWS-95 FEHLEN, ODER WURDEN NICHT GEFUNDEN."_t;
inline constexpr TextView kMsDosMissing = "       DIE ZIELDATEN VON MS-DOS FEHLEN, ODER WURDEN NICHT GEFUNDEN.  "_t;

// The switch stopped by a boot-sector error; slot 0 is the error's line.
inline constexpr ScreenEntry kBootSectorError[] = {
    FullScreen(),
    TextColour(kBlack),
    Frame(24, 2, 54, 4, kGreen),
    Background(kGreen),
    At(26, 3, kBlack, " SYSTEMWECHSEL ANGEHALTEN.! "_t),
    Frame(4, 18, 76, 21, kGreen),
    Background(kGreen),
    At(6, 19, kBlack, "       ***  SCHWERER FEHLER BEI DER BOOTSEKTORSICHERUNG !  ***"_t),
    screen::Slot(6, 20, kBlue, 0),
    Background(kRed),
    At(26, 24, kWhite, "  Bitte Leertaste drücken... "_t),
};

// The rule under a question: three blanks and 53 single lines.
inline constexpr TextView kQuestionRule = "   ─────────────────────────────────────────────────────"_t;

// The hand-mode question whether to switch to Windows 95; slots 0 and 1 say why a switch
// now is or is not offered.
inline constexpr ScreenEntry kHandModeQuestion[] = {
    FullScreen(),
    TextColour(kWhite),
    Frame(4, 8, 76, 15, kRed),
    Shadow(4, 8, 76, 15),
    Background(kRed),
    At(11, 9, kYellow, "   SIE MÖCHTEN ZUM BETRIEBSSYSTEM WINDOWS-95 WECHSELN. ?"_t),
    At(11, 10, kYellow, kQuestionRule),
    At(6, 11, kWhite, "DIE WAHL DES BETRIEBSSYSTEMS SOLLTE SCHON BEIM START DES PC ERFOLGEN."_t),
    screen::Slot(6, 13, kWhite, 0),
    screen::Slot(6, 14, kWhite, 1),
    TextColour(kWhite),
    Frame(4, 18, 20, 20, kRed),
    Shadow(4, 18, 20, 20),
    Background(kRed),
    At(5, 19, kWhite, " ESC = ABBRUCH"_t),
    TextColour(kBlack),
    Frame(26, 18, 46, 20, kCyan),
    Shadow(26, 18, 46, 20),
    Background(kCyan),
    At(27, 19, kBlack, " F2 = LAUFWERKTEST"_t),
};
inline constexpr ScreenEntry kHandModeSwitchKey[] = {
    TextColour(kWhite),
    Frame(52, 18, 76, 20, kRed),
    Shadow(52, 18, 76, 20),
    Background(kRed),
    At(53, 19, kWhite, " ENTER = SYSTEMWECHSEL "_t),
};
inline constexpr TextView kCacheStopsSwitchLines[] = {
    "   Das Datenträger-Cache-Programm SMARTDRV ist aktiv und würde beim "_t,
    "   Sytemwechsel zu Datenverlust führen, deshalb kein Sofortwechsel. "_t,
};
inline constexpr TextView kSwitchNowLines[] = {
    "   Wenn Sie aber ZWEIWELT NICHT AUS WINDOWS heraus gestartet haben, "_t,
    "  dann dann können Sie jetzt mit der ENTERTASTE den Wechsel starten."_t,
};
inline constexpr TextView kDriveTestLines[] = {
    "   Da Sie aber ZWEIWELT gestartet haben können Sie mit der F2-Taste "_t,
    "                      Ihre Festplatte überprüfen.                   "_t,
};

// The closing screens: light grey on black, the white double frame on blue. Slots: the title
// line (0) and the line under it (1); after them the colours the prompt is written in.
inline constexpr ScreenEntry kClosingOneLine[] = {
    FullScreen(),
    Background(kBlack),
    TextColour(kLightGrey),
    Clear(),
    TextColour(kWhite),
    DoubleFrame(4, 2, 76, 5, kBlue),
    Background(kBlue),
    screen::Slot(6, 3, kYellow, 0),
    Background(kBlue),
    screen::Slot(6, 4, kWhite, 1),
    Background(kBlack),
    TextColour(kLightGrey),
};
inline constexpr TextView kEndTitleLine = "                  <<<<<<<   PC-ZWEIWELT   >>>>>>>                  "_t;
inline constexpr TextView kFinalTitleLine = "                   <<<<<<<   PC-ZWEIWELT   >>>>>>>                  "_t;
// The switch done: slot 0 names the system started.
inline constexpr ScreenEntry kSwitchCompleted[] = {
    FullScreen(),
    Background(kBlack),
    TextColour(kLightGrey),
    Clear(),
    TextColour(kWhite),
    DoubleFrame(4, 3, 76, 5, kBlue),
    Background(kBlue),
    screen::Slot(6, 4, kWhite, 0),
    Background(kBlack),
    TextColour(kLightGrey),
};
// The end after ESC, above the end screen's box.
inline constexpr ScreenEntry kSwitcherEnd[] = {
    FullScreen(),
    Background(kBlack),
    TextColour(kLightGrey),
    Clear(),
    TextColour(kWhite),
    DoubleFrame(4, 2, 76, 6, kBlue),
    Background(kBlue),
    At(6, 3, kYellow, kEndTitleLine),
    Background(kBlue),
    At(6, 4, kYellow, "   Der sekundenschnelle Betriebssystemwechsel auf einer Festplatte."_t),
    Background(kBlue),
    At(6, 5, kYellow, "                              <───────>                            "_t),
    Background(kGreen),
    At(6, 5, kYellow, " MS-DOS mit WINDOWS 3.1/3.11 "_t),
    Background(kGreen),
    At(46, 5, kWhite, "  zu WINDOWS 95 und zurück.  "_t),
};

// The switch confirmation over the menu's background; slot 0 names the system chosen.
inline constexpr ScreenEntry kSwitchConfirmation[] = {
    FullScreen(),
    Frame(10, 8, 70, 15, kRed),
    Shadow(10, 8, 70, 15),
    Background(kRed),
    At(11, 9, kYellow, "   ** ACHTUNG SIE HABEN BETRIEBSSYSTEMWECHSEL GEWÄHLT **"_t),
    At(11, 10, kYellow, kQuestionRule),
    At(11, 12, kWhite, "   Bitte alle Disketten aus den Laufwerken entfernen und  "_t),
    screen::Slot(11, 13, kWhite, 0),
    TextColour(kYellow),
    Frame(4, 18, 31, 20, kRed),
    Shadow(4, 18, 31, 20),
    Background(kRed),
    At(5, 19, kYellow, " ESC = ZURÜCK ZUR AUSWAHL"_t),
    TextColour(kWhite),
    Frame(47, 18, 76, 20, kRed),
    Shadow(47, 18, 76, 20),
    Background(kRed),
    At(48, 19, kWhite, " ENTER = WECHSEL BESTÄTIGEN"_t),
    TextColour(kYellow),
    Frame(27, 2, 53, 4, kMagenta),
    Shadow(27, 2, 53, 4),
    Background(kMagenta),
    At(28, 3, kYellow, " SYSTEMWECHSEL GESTARTET"_t),
};
inline constexpr TextView kConfirmWindows95 = "    den Betriebssystemwechsel zu WINDOWS 95 bestätigen. "_t;
inline constexpr TextView kConfirmMsDos = "   den Betriebssystemwechsel zu MS-DOS erneut bestätigen. "_t;
// A diskette still in A:.
inline constexpr ScreenEntry kDisketteInA[] = {
    Background(kBlue),
    At(17, 13, Blinking(kYellow), " ->                                         <- "_t),
    At(21, 13, kWhite, "IM LAUFWERK A LIEGT NOCH EINE DISKETTE."_t),
};

// The boot menu's title box and its F2 key over the background, the frame lines in the
// colour the background left.
inline constexpr ScreenEntry kMenuFrame[] = {
    Frame(20, 2, 60, 4, kMagenta),
    Shadow(20, 2, 60, 4),
    Background(kMagenta),
    At(21, 3, kLightCyan, " PC-ZWEIWELT FÜR MS-DOS UND WINDOWS-95"_t),
    Frame(30, 19, 50, 21, kBlue),
    Background(kBlue),
    At(31, 20, kLightGreen, " F2 = LAUFWERKTEST"_t),
};
// The two systems' boxes, the upper or the lower one chosen (white on red, the other black
// on cyan): slot 0 the upper box's text, slot 1 the lower one's.
inline constexpr ScreenEntry kUpperBoxChosen[] = {
    TextColour(kWhite),
    Frame(10, 8, 70, 10, kRed),
    Shadow(10, 8, 70, 10),
    Background(kRed),
    screen::Slot(11, 9, kWhite, 0),
    TextColour(kBlack),
    Frame(10, 13, 70, 15, kCyan),
    Shadow(10, 13, 70, 15),
    Background(kCyan),
    screen::Slot(11, 14, kBlack, 1),
};
inline constexpr ScreenEntry kLowerBoxChosen[] = {
    TextColour(kBlack),
    Frame(10, 8, 70, 10, kCyan),
    Shadow(10, 8, 70, 10),
    Background(kCyan),
    screen::Slot(11, 9, kBlack, 0),
    TextColour(kWhite),
    Frame(10, 13, 70, 15, kRed),
    Shadow(10, 13, 70, 15),
    Background(kRed),
    screen::Slot(11, 14, kWhite, 1),
};
// During the countdown the active system's box stands a row larger with the countdown's line
// in it: slot 0 the box's text. The count itself stands at column 61 of the line's row.
inline constexpr TextView kCountdownLine = "     Keine Pfeiltaste gedrückt, dann Start bei 0 [  ]"_t;
inline constexpr ScreenEntry kUpperCountdown[] = {
    TextColour(kWhite),
    Frame(10, 7, 70, 10, kRed),
    Shadow(10, 7, 70, 10),
    Background(kRed),
    screen::Slot(11, 8, kWhite, 0),
    At(11, 9, kLightGreen, kCountdownLine),
};
inline constexpr ScreenEntry kLowerCountdown[] = {
    TextColour(kWhite),
    Frame(10, 13, 70, 16, kRed),
    Shadow(10, 13, 70, 16),
    Background(kRed),
    screen::Slot(11, 14, kWhite, 0),
    At(11, 15, kLightGreen, kCountdownLine),
};
// The drive overview's key on the foot row.
inline constexpr ScreenEntry kDriveOverviewKey[] = {
    Background(kCyan),
    At(27, 24, kWhite, " LEERTASTE = ZUM BOOTMENÜ "_t),
};

// The help for leaving Windows 95 by its own restart, drawn at its place or lower (the
// title twice as far): the title box, then the question with slot 0 saying which windows
// to open.
inline constexpr ScreenEntry kHelpTitle[] = {
    TextColour(kWhite),
    Frame(9, 2, 71, 4, kRed),
    Shadow(9, 2, 71, 4),
    Background(kRed),
    At(12, 3, kWhite, "PC-ZWEIWELT"_t),
    At(25, 3, kYellow, " DIE HILFE ZUM ZWEIWELTSTART AUS WINDOWS-95"_t),
};
inline constexpr ScreenEntry kHelpBody[] = {
    TextColour(kWhite),
    Frame(4, 8, 76, 20, kRed),
    Shadow(4, 8, 76, 20),
    Background(kRed),
    At(11, 9, kYellow, "   SIE MÖCHTEN NUN ZUM BETRIEBSSYSTEM MS-DOS WECHSELN. ?"_t),
    At(11, 10, kYellow, kQuestionRule),
    screen::Slot(6, 12, kLightCyan, 0),
    TextColour(kWhite),
    Frame(6, 14, 74, 19, kRed),
    Background(kRed),
    At(7, 15, kYellow, "       Sie müssen nun das STARTMENÜ öffnen, BEENDEN wählen"_t),
    At(7, 16, kLightGreen, "                          ════════════════  ══════════════"_t),
    At(7, 17, kYellow, "             und danach WINDOWS NEU STARTEN wählen."_t),
    At(7, 18, kLightGreen, "                        ══════════════════════════"_t),
    At(33, 15, kWhite, "STARTMENÜ"_t),
    At(51, 15, kWhite, "BEENDEN"_t),
    At(31, 17, kWhite, "WINDOWS NEU STARTEN"_t),
};
inline constexpr TextView kOpenTheseWindows = "         DAZU MÜSSEN SIE AUS WINDOWS-95 DIESE FENSTER ÖFFNEN."_t;
inline constexpr TextView kOpenThreeWindows = "      DAZU MÜSSEN SIE AUS WINDOWS-95 DIESE DREI FENSTER ÖFFNEN.."_t;

// The restart, in the notice box: slot 0 names the system that starts, at the box's own
// column 3 of row 2; then "- Warmstart -" under the box.
inline constexpr ScreenEntry kRestart[] = {
    screen::Slot(3, 2, kWhite, 0),
    FullScreen(),
    Background(kCyan),
    At(34, 13, kLightCyan, "- Warmstart -"_t),
};
inline constexpr TextView kWindows95Starts = "     WINDOWS 95 WIRD NUN AKTIVIERT.."_t;
inline constexpr TextView kMsDosStarts = "    MS-DOS WIRD NUN WIEDER AKTIVIERT."_t;

}  // namespace zw::switcher_screens
