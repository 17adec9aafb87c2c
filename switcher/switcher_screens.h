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

}  // namespace zw::switcher_screens
