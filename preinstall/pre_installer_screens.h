// ANLAUFEN's screens as tables (common/screen/screen_table.h).
#pragma once

#include "common/screen/rule_line.h"
#include "common/screen/zweiwelt_title.h"
#include "preinstall/pre_installer_titles.h"

namespace zw::pre_installer_screens {

using namespace screen;

// The disk-cache notice, in the warning box under the system's title; slots 0 and 1 are the
// two lines of what was found.
inline constexpr ScreenEntry kDiskCacheNotice[] = {
    At(3, 8, kWhite, kDiskCacheActive),
    screen::Slot(5, 10, kYellow, 0),
    screen::Slot(5, 11, kYellow, 1),
    At(4, 13, kWhite, "   DAS IST NUR EIN HINWEIS, DENN BEIM SPÄTEREN BETRIEBSSYSTEMWECHSEL"_t),
    At(4, 14, kWhite, "             VERZÖGERT DIESES PROGRAMM AUCH DEN DATENUMBAU."_t),
    At(22, 15, kLightCyan, "Lesen und weiter mit der Leertaste."_t),
};
inline constexpr TextView kDiskCacheDeviceLines[] = {
    "EIN TSR PROGRAMM KANN DIE INSTALLATION STARK BEHINDERN, DESHALB PRÜFEN"_t,
    "   SIE NACH DER INSTALLATION IHRE NEUE ZWEIWELT-NOTSTARTDISKETTTE. "_t,
};
inline constexpr TextView kSmartdrvLines[] = {
    "DAS PROGRAMM SMARTDRV WURDE ERKANNT UND STÖRT DIE INSTALLATION, DESHALB"_t,
    "    PRÜFEN SIE NACH DER INSTALLATION IHRE NEUE NOTSTARTDISKETTTE."_t,
};

inline constexpr KeyLabel kLabelEscCancelRed{" ESC = Abbruch "_t, 3, 19, kLabelRedWhite};
inline constexpr KeyLabel kLabelEnterRepeat{" ENTER = Kopieren wiederholen"_t, 46, 77, {kLightGrey, kBlack, kBlack}};
inline constexpr TextView kStagingRule = "  ─────────────────────────────────────────────────────────────────────"_t;

// Files the installation needs are missing: the message window over the grey list area.
inline constexpr ScreenEntry kMissingFiles[] = {
    TitleBar(kPreInstallerTitle),
    CursorOff(),
    MessageWindow(16),
    Line(8, kYellow, " >>>   FEHLER, DIESE DATEIEN WERDEN AUCH ZUR INSTALLATION BENÖTIGT   <<< "_t),
    Line(10, kLightCyan, "      Das aktuelle Verzeichnis und die Liste der fehlenden Dateien..     "_t),
    Line(15, kWhite, "   ABBRUCH UND FEHLENDE DATEIEN IN DAS AKTUELLE VERZEICHNIS KOPIEREN.!   "_t),
};

// The staging's copy screen.
inline constexpr ScreenEntry kStagingScreen[] = {
    TitleBar(kPreInstallerTitle),
    MessageWindow(16),
    Line(8, kYellow, "  >>>> DIE INSTALLATION WIRD IM VERZEICHNIS C:\\SYSTEME VORBEREITET <<<<  "_t),
    Line(10, kLightCyan, kDoubleRule),
    Line(13, kLightCyan, kStagingRule),
    CursorOff(),
    Line(14, kYellow, "       >> ALLE NÖTIGEN DATEIEN WERDEN KOPIERT ODER NEU ERZEUGT. <<       "_t),
    Line(9, kWhite, "        Bitte den Kopiervorgang abwarten und keine Taste drücken.        "_t),
};
// The rows of one copy, before its names and number.
inline constexpr ScreenEntry kCopyStepRows[] = {
    Background(kRed),
    At(5, 11, kLightCyan, " Kopiere die Datei:                                                     "_t),
    At(5, 12, kLightCyan, " Zieldateiname                                                          "_t),
    At(24, 11, kLightGreen, " "_t),
};
// The copies done: the second row becomes a rule.
inline constexpr ScreenEntry kCopyRowsClosed[] = {
    Background(kRed),
    At(4, 12, kLightCyan, kStagingRule),
};
// Under the count of files made: the next step, or the choice to repeat.
inline constexpr ScreenEntry kStagingDone[] = {
    Line(14, kWhite, "            Bitte nun ESC drücken und die Datei INSTALL.BAT,             "_t),
    Line(15, kWhite, "                  im Verzeichnis C:\\SYSTEME starten.                     "_t),
    Label(kLabelEscCancelRed),
};
inline constexpr ScreenEntry kStagingFailed[] = {
    Line(14, kWhite, "                Die Installation mit ENTER wiederholen,                  "_t),
    Line(15, kWhite, "                       oder mit ESC abbrechen.                           "_t),
    Label(kLabelEscCancelRed),
    Label(kLabelEnterRepeat),
};

// The heading of the main screen and the test result.
inline constexpr ScreenEntry kMainHeading[] = {
    Line(8, kYellow, " > DIE INSTALLATION MUSS IM VERZEICHNIS C:\\SYSTEME VORBEREITET WERDEN. < "_t),
    Line(9, kLightCyan, kDoubleRule),
    Line(10, kWhite, " Das Programm ZWEIWELT ermöglicht den sekundenschnellen Wechsel zwischen "_t),
    Line(11, kWhite, "  den Betriebssystemen MS-DOS MIT WINDOWS 3.xx und dem neuen WINDOWS 95. "_t),
};

// The F2 test result around the findings, under the main heading.
inline constexpr TextView kBlankMessageLine = "                                                                         "_t;
inline constexpr ScreenEntry kTestResult[] = {
    Line(12, kWhite, "   Bei der Installation werden alle Daten in C:\\SYSTEME gesichert und    "_t),
    Line(13, kWhite, "               eine Zweiwelt-Notstartdiskette angelegt.                  "_t),
    Line(14, kLightGreen, "     Die Startbedingungen und Kurztestergebnisse für die Installation.   "_t),
    Background(kMagenta),
    Line(15, kWhite, " STARTBEDINGUNG: MS-DOS nur im Verzeichnis  C:\\DOS.                      "_t),
    Line(16, kWhite, "                 WINDOWS 3.1 oder 3.11 im Verzeichnis  C:\\WINDOWS.       "_t),
    Line(17, kWhite, "                 Ein WINDOWS-95-UPDATE wurde noch nicht installiert.     "_t),
    Line(18, kYellow, " TESTFEHLER =  :                                                         "_t),
    Line(19, kYellow, kBlankMessageLine),
    Line(20, kYellow, kBlankMessageLine),
};
// Under the error count.
inline constexpr ScreenEntry kTestResultKey[] = {
    Background(kBlue),
    At(3, 24, kLightCyan, "  ESC = ZUM STARTMENÜ.                                      "_t),
};

// The note under a CONFIG.SYS warning.
inline constexpr TextView kNoteAndEsc = " Notieren Sie sich diese Meldung und drücken Sie danach die Esc-Taste. "_t;
// SMARTDRV in CONFIG.SYS; slot 0 names the line.
inline constexpr ScreenEntry kSmartdrvWarning[] = {
    TitleBar(kPreInstallerTitle),
    MessageWindow(17),
    Line(9, kLightCyan, kDoubleRule),
    Line(8, kYellow, "         >> WARNUNG VOR DEM SMARTDRV-AUFRUF IN DER CONFIG.SYS <<         "_t),
    screen::Slot(4, 10, kYellow, 0),
    Line(11, kWhite, " Der ZWEIWELT-Aufruf wird vom Installationsprogramm in der AUTOEXEC.BAT,"_t),
    Line(12, kWhite, "        in der 1. Zeile eingetragen und muss vor SMARTDRV stehen."_t),
    Line(13, kLightCyan, "   Öffnen Sie mit den MS-DOS-Editor EDIT erst die Datei CONFIG.SYS und "_t),
    Line(14, kLightCyan, "   deaktivieren Sie diese Zeilen mit einem REM und in der AUTOEXEC.BAT "_t),
    Line(15, kLightCyan, "      fügen Sie den Befehl SMARTDRV direkt vor der Zeile WIN ein."_t),
    Background(kBlue),
    At(5, 16, kYellow, kNoteAndEsc),
};

// Started from a drive the installation cannot write: slot 0 names the drive, 1 and 2 say
// what to do.
inline constexpr ScreenEntry kStartDrive[] = {
    TitleBar(kPreInstallerTitle),
    CursorOff(),
    MessageWindow(16),
    Line(8, kYellow, " >> BITTE STARTEN SIE DIE PROGRAMME NUR VON FESTPLATTE ODER DISKETTE. << "_t),
    Line(10, kYellow, kDoubleRule),
    screen::Slot(4, 9, kWhite, 0),
    screen::Slot(4, 12, kLightCyan, 1),
    screen::Slot(4, 14, kYellow, 2),
    KeyBand(),
    Label(3, 19, kLabelRedWhite, " ESC = Abbruch "_t),
    Label(46, 77, kLabelGrey, " LEERTASTE = Test wiederholen"_t),
};
inline constexpr TextView kCopyFromCdRom = "  BITTE KOPIEREN SIE DAS PROGRAMM VON CD-ROM AUF EIN ANDERES LAUFWERK.!  "_t;
inline constexpr TextView kCdRomProtection = "           Bei Diskette unbedingt den Schreibschutz schiessen.           "_t;
inline constexpr TextView kFloppyProtection = "         Bei der Diskette unbedingt den Schreibschutz schiessen.         "_t;

// Too little space on C: and D:; slot 0 is the totals, 1 and 2 the two drives.
inline constexpr ScreenEntry kTooLittleSpace[] = {
    TitleBar(kPreInstallerTitle),
    MessageWindow(16),
    Line(9, kLightCyan, kDoubleRule),
    screen::Slot(4, 8, kYellow, 0),
    Line(10, kYellow, "    Für Zweiwelt und Windows-95 als 2. Betriebssystem werden auf dem    "_t),
    Line(11, kYellow, "     Festplattenlaufwerk C: oder D: 120 MB freier Speicher benötigt.    "_t),
    screen::Slot(4, 13, kWhite, 1),
    screen::Slot(4, 14, kWhite, 2),
    At(8, 16, kLightCyan, "< ANZEIGE NOTIEREN, ESC DRÜCKEN UND FREIEN SPEICHER VORBEREITEN. >"_t),
    Label(kLabelEscCancel),
};

// The proposal files are written: the blue box with its bar, the key band as a message row.
inline constexpr ScreenEntry kProposal[] = {
    Background(kBlue),
    TextColour(kLightCyan),
    DoubleFrame(8, 8, 72, 14, kBlue),
    At(9, 9, kYellow, "  Die Dateien  CONFIG.SYS und AUTOEXEC.BAT werden gelesen und"_t),
    At(9, 10, kYellow, "        die Dateien CONFIG.NEU und AUTOEXEC.NEU erzeugt. "_t),
    At(9, 11, kYellow, "   Prüfen Sie diese neuen Dateien erst und wenn OK, dann mit  "_t),
    At(9, 12, kYellow, "        diesen neuen Dateien die alten Dateien ersetzen.     "_t),
    TextColour(kWhite),
    Area(1, 20, 79, 23, kBlue),
    At(26, 21, kWhite, " BITTE DAS SCHREIBEN DER NEUEN DATEIEN ABWARTEN."_t),
    Background(kMagenta),
    At(11, 13, kWhite, "                                                           "_t),
};
inline constexpr ScreenEntry kProposalsWritten[] = {
    TextColour(kYellow),
    Frame(3, 20, 18, 22, kRed),
    Shadow(3, 20, 18, 22),
    Background(kRed),
    At(4, 21, kYellow, " ESC = WEITER "_t),
    Background(kBlue),
    At(26, 21, kWhite, "DIE DATEIEN CONFIG.NEU UND AUTOEXEC.NEU ERZEUGT."_t),
};

}  // namespace zw::pre_installer_screens
