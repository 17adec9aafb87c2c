// ERSTLAUF's screens as tables (common/screen/screen_table.h).
#pragma once

#include "common/screen/rule_line.h"
#include "common/screen/screen_table.h"

namespace zw::first_run_screens {

using namespace screen;

inline constexpr TextView kHeading = "     >>> ANLEGEN EINER ZWEIWETT-NOTSTARTDISKETTE FÜR ALLE FÄLLE. <<<     "_t;

// The floppy request: heading, rule, the three explanation lines and the two closing lines;
// the frame of the floppy test too.
inline constexpr ScreenEntry kRequestTexts[] = {
    MessageWindow(16),
    Line(10, kLightCyan, kDoubleRule),
    Line(8, kYellow, kHeading),
    Line(11, kYellow, "      Sollten während der Arbeit mit Zweiwelt versehentlich Dateien      "_t),
    Line(12, kYellow, "     gelöscht werden, können Sie mit dieser Diskette den PC  starten,    "_t),
    Line(13, kYellow, "   Dateien der Betriebssysteme reparieren, oder wieder deinstallieren..  "_t),
    Line(14, kLightCyan, "    - Bis Installationsende nicht abbrechen vermeidet Systemfehler. -    "_t),
    Line(15, kWhite, "    NUN UNBEDINGT EINE NEUE DISKETTE EINLEGEN UND MIT ENTER STARTEN.     "_t),
};
// Under MS-DOS, after the request texts.
inline constexpr ScreenEntry kRequestKeys[] = {
    Line(9, kLightCyan, " Bitte eine Neue, formatierte Diskette in Diskettenlaufwerk A: einlegen. "_t),
    Label(3, 21, kLabelRedYellow, " ESC = Abbruch"_t),
    At(19, 20, Blinking(kYellow), "?"_t),
    Label(54, 77, kLabelRedWhite, "   ENTER =  STARTEN   "_t),
};
// Under any other system.
inline constexpr ScreenEntry kRequestRefused[] = {
    MessageWindow(16),
    Line(10, kLightCyan, kDoubleRule),
    Line(8, kYellow, kHeading),
    Line(12, kWhite, "    FEHLER DIE NOTSTARTDISKETTE DARF NUR UNTER MS-DOS ANGELEGT WERDEN    "_t),
    Line(13, Blinking(kWhite), "    ─────────────────────────────────────────────────────────────────    "_t),
    Line(15, kYellow, "             Ohne ZWEIWELT-NOTSTARTDISKETTE keine Installation.          "_t),
    KeyBand(),
    Label(kLabelEscCancelCyan),
};

// The copy screen, with the box of the block bar.
inline constexpr ScreenEntry kCopyScreen[] = {
    MessageWindow(16),
    Line(8, kYellow, "         >>>> ANLEGEN EINER NEUEN ZWEIWELT-NOTSTARTDISKETTE <<<<         "_t),
    Line(10, kLightCyan, kDoubleRule),
    Line(12, kLightCyan, "┌───────────────────────────────────────────────────────────────────────┐"_t),
    Line(13, kLightCyan, "│                                                                       │"_t),
    Line(14, kLightCyan, "└───────────────────────────────────────────────────────────────────────┘"_t),
    CursorOff(),
    Line(15, kYellow, "    >> ALLE UNBEDINGT NÖTIGEN MS-DOS-SYSTEMDATEIEN WERDEN KOPIERT. <<    "_t),
    Line(9, kWhite, "        Bitte den Kopiervorgang abwarten und keine Taste drücken.        "_t),
};
// The SYS call's line, over the copy screen.
inline constexpr ScreenEntry kBootSectorLine[] = {
    At(5, 11, kLightCyan, " Kopiere die Datei :                                               "_t),
    At(26, 11, Blinking(kWhite), "Schreibe den Bootsektor auf A:"_t),
};
// SYS could not run.
inline constexpr ScreenEntry kSysFailure[] = {
    MessageWindow(16),
    Line(10, kYellow, kDoubleRule),
    Line(8, kYellow, "    >>> DIE ZWEIWELT-NOTSTARTDISKETTE KONNTE NICHT ERZEUGT WERDEN <<<    "_t),
    Line(11, kYellow, "                 DER UNTERE FREIE SPEICHER IST ZU KLEIN.                 "_t),
    Line(12, kLightCyan, "  BENUTZEN SIE DAS PROGRAMM MEMFIX VOM GLEICHEN AUTOR UND KONFIGURIEREN  "_t),
    Line(13, kLightCyan, "   SIE IHREN PC ERST MAL NEU UNTER MS-DOS, SO WIRD ER AUCH SCHNELLER.    "_t),
    Line(15, kWhite, "             Den PC-Systemtest mit der ESC-Taste abbrechen...            "_t),
    KeyBand(),
    Label(kLabelEscCancel),
};

// The final screen, and its note while a disk cache is active.
inline constexpr ScreenEntry kFinal[] = {
    MessageWindow(16),
    Line(9, kLightCyan, kDoubleRule),
    Line(8, kYellow, "        >>> DIE ZWEIWELT-NOTSTARTDISKETTE WURDE NEU ANGELEGT. <<<        "_t),
    Line(11, kWhite, "   UM SPEICHERFEHLER ZU VERMEIDEN, MUSS DER PC VOR DER INSTALLATION UND  "_t),
    Line(12, kWhite, "                NACH DER INSTALLATION NEU GESTARTET WERDEN.  "_t),
    Line(13, kLightCyan, "          BESCHRIFTEN SIE DIESE DISKETTE MIT  ZWEIWELT-NOTSTART.         "_t),
    Line(14, kYellow, "  Bitte nehmen Sie für diesen Startvorgang die Zweiwelt-Notstartdiskette "_t),
    Line(15, kYellow, "            aus dem Diskettenlaufwerk A und drücken danach Enter.   "_t),
    Label(54, 77, kLabelRedWhite, " ENTER = PC-Neustart! "_t),
};
inline constexpr ScreenEntry kFinalCacheNote[] = {
    TextColour(kWhite),
    Frame(3, 19, 77, 22, kRed),
    Shadow(3, 19, 77, 22),
    Background(kRed),
    At(4, 20, Blinking(kYellow), "≡->                                                                   <-≡"_t),
    At(8, 20, kWhite, "ACHTUNG SMARTDRV IST AKTIV, BITTE UNBEDINGT 30 SEKUNDEN ABWARTEN."_t),
    At(4, 21, kYellow, "               ERST DANACH MIT ENTER DEN PC NEU STARTEN. "_t),
};
inline constexpr ScreenEntry kNoWayBack[] = {
    Background(kRed),
    At(23, 10, Blinking(kYellow), " Hier ist kein Abbruch möglich.! "_t),
};
inline constexpr ScreenEntry kFloppyStillIn[] = {
    Area(8, 9, 72, 13, kCyan),
    Area(10, 10, 70, 12, kBlue),
    Background(kBlue),
    At(12, 11, kWhite, " BITTE ERST DIE NOTSTARTDISKETTE AUS DEM LAUFWERK NEHMEN."_t),
};
inline constexpr ScreenEntry kRestart[] = {
    TextColour(kBlack),
    Frame(17, 10, 62, 12, kGreen),
    Shadow(17, 10, 62, 12),
    Background(kGreen),
    At(18, 11, kBlack, "  EINE ERSATZKONFIGURATION WIRD GESTARTET."_t),
    Background(kBlack),
    At(33, 13, Blinking(kLightCyan), "- Neustart! -"_t),
    TextColour(Blinking(kLightCyan)),
    Frame(3, 19, 77, 22, kRed),
    Shadow(3, 19, 77, 22),
    Background(kRed),
    At(8, 20, kLightCyan, "  WENN DER PC NUN LÄNGERE ZEIT NICHT MEHR REAGIERT, KEINE PANIK, "_t),
    At(8, 21, kLightCyan, "    SONDERN DEN PC EINFACH AUSSCHALTEN UND WIEDER EINSCHALTEN."_t),
};

// The abort confirmation.
inline constexpr ScreenEntry kAbortConfirmation[] = {
    TextColour(kWhite),
    Area(1, 6, 80, 25, kBlue),
    Area(1, 6, 80, 23, kBlue),
    TextColour(Blinking(kLightCyan)),
    Frame(3, 7, 77, 22, kCyan),
    TextColour(kWhite),
    DoubleFrame(5, 8, 75, 21, kRed),
    Shadow(3, 7, 77, 22),
    Background(kRed),
    At(6, 10, kYellow, "  ACHTUNG !  EIN VORZEITIGER ABBRUCH BEENDET HIER DIE INSTALLATION.  "_t),
    At(6, 11, kYellow, "  ═════════════════════════════════════════════════════════════════  "_t),
    At(6, 13, kWhite, "         BITTE DIE LEERTASTE DRÜCKEN UND WEITER IM PROGRAMM.         "_t),
    At(6, 15, kWhite, "   Die ZWEIWELT-NOTSTARTDISKETTE ist für die weitere Installation    "_t),
    At(6, 16, kWhite, "    zwingend notwendig, denn Datensicherheit ist oberstes Gebot.     "_t),
    At(25, 13, Blinking(kYellow), "LEERTASTE"_t),
    At(31, 19, kYellow, "────>"_t),
    TextColour(kYellow),
    Frame(7, 18, 30, 20, kRed),
    TextColour(kYellow),
    Frame(36, 18, 73, 20, kRed),
    Background(kRed),
    At(8, 19, kYellow, " ENDE-TASTE = Abbruch "_t),
    At(37, 19, kYellow, " Aber mein Vorschlag die LEERTASTE."_t),
};
// What the confirmation leaves when the space bar goes on.
inline constexpr ScreenEntry kAbortWithdrawn[] = {
    TextColour(kWhite),
    Area(1, 6, 80, 23, kBlue),
};
// The closing screen of a confirmed abort, over a cleared screen; the end box follows.
inline constexpr ScreenEntry kAborted[] = {
    TextColour(kLightGrey),
    Area(1, 1, 80, 25, kBlack),
    TextColour(kWhite),
    DoubleFrame(2, 2, 78, 4, kBlue),
    Background(kBlue),
    At(4, 3, kYellow, "           DAS GESTARTETE PROGRAMM WURDE VORZEITIG ABGEBROCHEN"_t),
};

}  // namespace zw::first_run_screens
