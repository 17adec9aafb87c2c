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
inline constexpr ScreenEntry kMissingListArea[] = {Area(5, 11, 75, 13, kLightGrey)};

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
inline constexpr ScreenEntry kTestResult[] = {
    Line(12, kWhite, "   Bei der Installation werden alle Daten in C:\\SYSTEME gesichert und    "_t),
    Line(13, kWhite, "               eine Zweiwelt-Notstartdiskette angelegt.                  "_t),
    Line(14, kLightGreen, "     Die Startbedingungen und Kurztestergebnisse für die Installation.   "_t),
    Background(kMagenta),
    Line(15, kWhite, " STARTBEDINGUNG: MS-DOS nur im Verzeichnis  C:\\DOS.                      "_t),
    Line(16, kWhite, "                 WINDOWS 3.1 oder 3.11 im Verzeichnis  C:\\WINDOWS.       "_t),
    Line(17, kWhite, "                 Ein WINDOWS-95-UPDATE wurde noch nicht installiert.     "_t),
    Line(18, kYellow, " TESTFEHLER =  :                                                         "_t),
    Area(4, 19, 76, 20, kMagenta),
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
// Its keys, on rows 20 to 22.
inline constexpr ScreenEntry kSmartdrvKeys[] = {
    TextColour(kWhite),
    Frame(3, 20, 18, 22, kRed),
    Shadow(3, 20, 18, 22),
    Background(kRed),
    At(4, 21, kYellow, " ESC = WEITER "_t),
    TextColour(kWhite),
    Frame(25, 20, 38, 22, kLightGrey),
    Shadow(25, 20, 38, 22),
    Background(kLightGrey),
    At(26, 21, kBlack, " F1 = HILFE "_t),
    TextColour(kWhite),
    Frame(45, 20, 77, 22, kRed),
    Shadow(45, 20, 77, 22),
    Background(kRed),
    At(46, 21, kWhite, " ENTER = DIESES PROBLEM LÖSEN. "_t),
};
// The DoubleSpace warning's keys.
inline constexpr ScreenEntry kDblspaceKeys[] = {
    Label(3, 18, kLabelRedYellow, " ESC = WEITER "_t),
    Label(50, 77, kLabelGrey, " F1 = Installationshilfen "_t),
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
// The line being written (slot 0) on the bar.
inline constexpr ScreenEntry kProposalProgress[] = {
    Background(kMagenta),
    screen::Slot(14, 13, kWhite, 0),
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

// The short-test screen the program starts with.
inline constexpr ScreenEntry kShortTest[] = {
    TextColour(kLightGrey),
    Area(1, 1, 80, 25, kBlack),
    TextColour(kLightGreen),
    Frame(21, 2, 59, 4, kBlack),
    At(22, 3, kLightGreen, " KURZTEST DER HARDWARE UND SOFTWARE."_t),
};

// The list of missing files, in the window 5,11 to 74,13 over the grey area: slot 0 the
// directory, slot 1 the files; then the whole screen and the ESC key.
inline constexpr ScreenEntry kMissingList[] = {
    At(1, 1, kBlue, " Verzeichnis: "_t),
    At(15, 1, kBlack, " "_t),
    screen::Slot(16, 1, kBlack, 0),
    At(1, 2, kBlue, " Fehlerliste: "_t),
    screen::Slot(15, 2, kBlack, 1),
    FullScreen(),
    Label(kLabelEscCancelRed),
};

// One copy's names (slots 0 and 2) and its two-digit number (slot 1).
inline constexpr ScreenEntry kCopyStepNames[] = {
    screen::Slot(25, 11, kYellow, 0),
    screen::Slot(20, 12, kLightGreen, 1),
    At(22, 12, kLightGreen, " : "_t),
    screen::Slot(25, 12, kYellow, 2),
};
// INSTALL.BAT written; slot 0 is "Nr. <n> = ".
inline constexpr ScreenEntry kInstallBatWritten[] = {
    Background(kRed),
    At(5, 11, kLightCyan, " Erzeuge die Datei                                                      "_t),
    screen::Slot(24, 11, kLightGreen, 0),
};
// The count of files made (slot 0) as the closing heading.
inline constexpr ScreenEntry kStagingHeading[] = {
    Background(kRed),
    screen::Slot(4, 13, kYellow, 0),
};

// The main screen's window and lines, under which the heading stands; its keys.
inline constexpr ScreenEntry kMainScreen[] = {
    TitleBar(kPreInstallerTitle),
    MessageWindow(16),
};
inline constexpr ScreenEntry kMainLines[] = {
    Line(12, kLightGreen, " Diese spezielle Zweiweltversion wurde für WINDOWS-95-UPDATE geschrieben."_t),
    Line(13, kLightGreen, "   Drücken Sie die Taste F3 und Sie erhalten ausführliche Informationen. "_t),
    Line(14, kWhite, " Bei der Installation werden alle Daten in C:\\ und C:\\SYSTEME gesichert, "_t),
    Line(15, kWhite, "        dabei wird eine neue Zweiwelt-Notstartdiskette angelegt.         "_t),
};
inline constexpr ScreenEntry kMainKeysClean[] = {
    Label(3, 19, {kRed, kYellow, kYellow}, " ESC = Abbruch "_t),
    Label(59, 77, {kRed, kWhite, kWhite}, " ENTER = STARTEN"_t),
    TextColour(kLightCyan),
    Frame(24, 19, 37, 21, kBlue),
    Background(kBlue),
    At(25, 20, kLightCyan, " F1 = HILFE "_t),
    TextColour(kLightCyan),
    Frame(40, 19, 56, 21, kBlue),
    Background(kBlue),
    At(41, 20, kLightCyan, " F2 = KURZTEST"_t),
};
// With errors there is no ENTER, and the F2 box blinks, so the user finds the test result.
inline constexpr ScreenEntry kMainKeysErrors[] = {
    At(7, 16, kLightCyan, ">Drücken Sie bitte die F2-Taste, denn es wurde ein Fehler gemeldet<"_t),
    Label(3, 19, {kRed, kYellow, kYellow}, " ESC = Abbruch "_t),
    TextColour(kLightCyan),
    Frame(24, 19, 37, 21, kBlue),
    Background(kBlue),
    At(25, 20, kLightCyan, " F1 = HILFE "_t),
    TextColour(Blinking(kLightCyan)),
    Frame(40, 19, 56, 21, kBlue),
    Background(kBlue),
    At(41, 20, kYellow, " F2 = KURZTEST"_t),
};
inline constexpr ScreenEntry kMainKeyF3[] = {
    TextColour(kLightGreen),
    Frame(4, 23, 18, 25, kBlue),
    Background(kBlue),
    At(6, 24, kLightGreen, "F3 =  LESEN"_t),
};
// A warning noted: install only after it is dealt with.
inline constexpr ScreenEntry kWarningBox[] = {
    TextColour(Blinking(kLightRed)),
    DoubleFrame(59, 19, 79, 25, kBlue),
    Background(kBlue),
    At(60, 20, kYellow, "   << ACHTUNG >>  "_t),
    At(60, 21, kWhite, " Erst die notierte"_t),
    At(60, 22, kWhite, "    Warnmeldung   "_t),
    At(60, 23, kWhite, "  beseitigen  und  "_t),
    At(60, 24, kWhite, " dann installieren."_t),
};
// The help viewer leaves rows 24 and 25 as they were; the F3 label must not stand beside it.
// The last blank written again puts the cursor behind the area, as the program's blanks did.
inline constexpr ScreenEntry kF3LabelBlanked[] = {
    TextColour(kWhite),
    Area(3, 23, 19, 25, kBlue),
    At(19, 25, kWhite, " "_t),
};

// The error count of the test result (slot 0), yellow or, with errors, blinking.
inline constexpr ScreenEntry kTestErrorsNone[] = {
    FullScreen(),
    Background(kMagenta),
    screen::Slot(18, 18, kYellow, 0),
};
inline constexpr ScreenEntry kTestErrors[] = {
    FullScreen(),
    Background(kMagenta),
    screen::Slot(18, 18, Blinking(kWhite), 0),
};

// The information screens' red frame, the key line on row 25 (slot 0 on the version note).
inline constexpr TextView kOnToGuide = "DIESEN TEXT LESEN UND MIT DER LEERTASTE ZUR INSTALLATIONSANLEITUNG."_t;
inline constexpr ScreenEntry kInformationFrame[] = {
    CursorOff(),
    TitleBar(kInformationTitle),
    FullScreen(),
    Background(kBlue),
    At(8, 25, kLightCyan, kOnToGuide),
    TextColour(kLightCyan),
    Frame(3, 7, 77, 22, kRed),
    Shadow(3, 7, 77, 22),
    Background(kRed),
};
inline constexpr ScreenEntry kInformation[] = {
    Line(8, kWhite, "   WENN SIE BISHER EINE LIZENZIERTE VERSION VON MS-DOS UND WINDOWS 3.1   "_t),
    Line(9, kWhite, "  ODER 3.11 GENUTZT HABEN, SOLLTEN SIE NUN AUCH EIN LIZENZIERTES UPDATE  "_t),
    Line(10, kWhite, " DES ZUKUNFTSWEISENDEN BETRIEBSSYSTEMS WINDOWS-95 VON MICROSOFT ERWERBEN."_t),
    Line(11, kYellow, " PC-ZWEIWELT soll Ihnen nur den Umstieg in der ersten Zeit erleichtern.  "_t),
    Line(12, kYellow, " PC-ZWEIWELT ermöglicht Ihnen die Installation von Windows95-Update, bei "_t),
    Line(13, kYellow, "             gleichzeitiger weiterer Nutzung Ihres gewohnten             "_t),
    Line(14, kYellow, "             Betriebssystems mit den installierten Programmen.           "_t),
    Line(15, kYellow, " PC-ZWEIWELT verändert absolut nichts an den Betriebssystemen, der       "_t),
    Line(16, kYellow, "             Konfiguration Ihres PC und kann sich selbst deinstallieren. "_t),
    Line(17, kYellow, " PC-ZWEIWELT erledigt nur die Arbeit, welche Sie nach gründlichem        "_t),
    Line(18, kYellow, "             Studium des MS-DOS-Handbuches auch selbst erledigen können. "_t),
    Line(19, kYellow, " PC-ZWEIWELT sichert Ihr gewohntes System um den zeitraubenden           "_t),
    Line(20, kYellow, "             Betriebssystemwechsel bei Bedarf in Sekunden zu erledigen.  "_t),
    FullScreen(),
    Background(kBlue),
    At(8, 25, kLightCyan, "DIESEN TEXT LESEN UND MIT DER LEERTASTE NOCH EIN WICHTIGER HINWEIS."_t),
};
inline constexpr ScreenEntry kVersionNote[] = {
    Line(9, kWhite, "                     NUN NOCH EIN WICHTIGER HINWEIS !                    "_t),
    Line(11, kWhite, "     DIESE VERSION 1.2 VON PC-ZWEIWELT IST NUR FÜR WINDOWS-95-UPDATE.    "_t),
    Line(12, kWhite, "                                           ───────────────────══════     "_t),
    Line(14, kYellow, "        Wenn Sie aber einen neuen PC gekauft haben und dazu eine         "_t),
    Line(15, kYellow, "       Windows-95-OEM-Vollversion, müssen Sie eine andere Version        "_t),
    Line(16, kYellow, "  von PC-Zweiwelt benutzen und können hier mit der ESC-Taste abbrechen.  "_t),
    Area(4, 17, 76, 17, kRed),
    FullScreen(),
    Background(kBlue),
    screen::Slot(8, 25, kLightCyan, 0),
};
inline constexpr TextView kOnToStartMenu = "ESC = ABBRUCH.                               LEERTASTE = STARTMENÜ."_t;
// Before the help text: the key line blanked.
inline constexpr ScreenEntry kKeyLineBlanked[] = {
    TextColour(kLightCyan),
    Area(4, 25, 77, 25, kBlue),
    At(77, 25, kLightCyan, " "_t),
};

}  // namespace zw::pre_installer_screens
