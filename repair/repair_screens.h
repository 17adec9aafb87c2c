// REPARIER's screens as tables (common/screen/screen_table.h).
#pragma once

#include "common/screen/rule_line.h"
#include "common/screen/zweiwelt_title.h"

namespace zw::repair_screens {

using namespace screen;

// The disk-cache warning in the warning box under the repair title; slots 0 and 1 are the
// two lines of what was found.
inline constexpr ScreenEntry kDiskCacheWarning[] = {
    At(4, 8, kWhite, kDiskCacheActive),
    screen::Slot(4, 10, kYellow, 0),
    screen::Slot(4, 11, kYellow, 1),
    At(4, 13, kWhite, "   BRECHEN SIE UNBEDINGT HIER AB UND DEAKTIVIEREN SIE ERST SMARTDRV.   "_t),
    At(4, 14, kWhite, "         GEHEN SIE KEIN RISIKO EIN, SONDERN STARTEN SIE EINFACH         "_t),
    At(4, 15, kWhite, "             DEN PC MIT DER NEUEN ZWEIWELT-NOTSTARTDISKETTE.           "_t),
    Label(kLabelEscCancel),
    Label(34, 77, kLabelRedWhite, " LEERTASTE = WEITER, ABER MIT RISIKO..? "_t),
};
inline constexpr TextView kDiskCacheDeviceLines[] = {
    "      Ein TSR Programm wie SMARTDRV wird die Datenreparatur oder     "_t,
    "       Deinstallation behindern und den Bootsektor beschädigen.      "_t,
};
inline constexpr TextView kSmartdrvLines[] = {
    "   DAS AKTIVE DATENTRÄGER-CACHE-PROGRAMM SMARTDRV WURDE ERKANNT UND  "_t,
    "          KANN DIE SYSTEMDATEIEN UND DEN BOOTSEKTOR ZERSTÖREN.       "_t,
};

// The command-level page, over the screen cleared to black: the instructions and the box
// around the prompt COMMAND.COM prints once the program has ended.
inline constexpr TextView kBoxBlankRow =
    "                                                                            │"_t;
inline constexpr ScreenEntry kCommandPage[] = {
    DoubleFrame(9, 2, 71, 4, kBlack),
    Background(kBlack),
    At(11, 3, kYellow, ">> ANLEITUNG ZUR DATEIREPARATUR IN DER DOS-BEFEHLSEBENE. <<"_t),
    At(2, 6, kLightGreen, "1. Bevor ein Fehler entstanden ist eine zweite Notartdiskette erstellen."_t),
    At(2, 7, kLightGreen, "   Duplizieren Sie diese Diskette mit dem MS-DOS-Befehl: DISKCOPY A: A: /V "_t),
    At(2, 8, kLightGreen, "   Diesen Befehl aber bitte nur vom Laufwerk C starten."_t),
    At(2, 11, kLightGreen, "2."_t),
    At(2, 19, kLightRed, "3."_t),
    TextColour(kLightGreen),
    Frame(4, 10, 77, 12, kBlack),
    Background(kBlack),
    At(5, 11, kLightGrey, " GELÖSCHTE DATEIEN HERSTELLEN:    UNDELETE C:\\ oder UNDELETE C:\\SYSTEME "_t),
    At(39, 11, kWhite, "UNDELETE C:\\"_t),
    At(57, 11, kWhite, "UNDELETE C:\\SYSTEME"_t),
    TextColour(kLightCyan),
    Frame(4, 18, 77, 23, kBlack),
    Background(kBlack),
    At(5, 20, kLightGrey, " Zuerst den MS-DOS-Befehl:   SYS A: C:                       eingeben.."_t),
    At(5, 21, kLightGrey, " Danach den MS-DOS-Befehl:   COPY A:\\ORIGINAL\\*.* /V C:\\     eingeben.."_t),
    Background(kRed),
    At(6, 22, kWhite, " ACHTUNG !   DIE BEFEHLE VON 3 ZERSTÖREN DAS INSTALLIERTE WINDOWS-95. "_t),
    At(5, 19, kWhite, " REPARATURANLEITUNG FÜR DEN ABSOLUTEN NOTFALL UND NUR BEI SYSTEMABSTURZ "_t),
    Background(kBlack),
    At(3, 24, kLightGreen, " Ohne Notfall nun die Diskette entnehmen, PC neu starten, und Duplizieren !!"_t),
    Background(kBlack),
    At(1, 13, kLightGrey, "───────────────────────>Befehl eingeben und Enter<──────────────────────────┐"_t),
    At(1, 14, kLightGrey, kBoxBlankRow),
    At(1, 15, kLightGrey, kBoxBlankRow),
    At(1, 16, kLightGrey, kBoxBlankRow),
    At(1, 17, kLightGrey, "────────────────────────────────────────────────────────────────────────────┘"_t),
    At(56, 14, kLightGrey, "UNDELETE C:\\        "_t),
    At(56, 15, kLightGrey, "UNDELETE C:\\SYSTEME "_t),
    At(56, 16, kLightGrey, "REPARIER = Zum Menü."_t),
};

// The pre-test report under the status frame; the findings' lines follow.
inline constexpr ScreenEntry kPreTestReport[] = {
    TextColour(kWhite),
    Frame(7, 9, 73, 14, kBlue),
    Shadow(7, 9, 73, 14),
    Background(kBlue),
    At(9, 10, kYellow, "* VORTESTBERICHT ZUR ERKENNUNG UND REPARATUR DES BOOTSEKTORS. *"_t),
    At(9, 13, kLightCyan, "  Mit Enter neuen Bootsektor für diese Systemdaten schreiben."_t),
    Background(kLightGrey),
};
// No set of system files is whole.
inline constexpr ScreenEntry kPreTestSevere[] = {
    At(9, 11, kBlack, "  Es wurde ein schwerer Fehler bei den Systemdateien gefunden. "_t),
    At(9, 12, kBlack, "                                                               "_t),
    Background(kBlue),
    At(9, 13, kLightCyan, "     LEERTASTE DRÜCKEN UND ERST SYSTEMDATEIEN REPARIEREN.      "_t),
};
// The files' finding (slot 0) and the sector's (slot 1), this one blinking when the sector is
// wrong; and the key that repairs.
inline constexpr ScreenEntry kPreTestFinding[] = {
    screen::Slot(9, 11, kBlack, 0),
    screen::Slot(9, 12, kBlack, 1),
    Label(56, 77, kLabelRedWhite, " ENTER = REPARIEREN "_t),
};
inline constexpr ScreenEntry kPreTestWrongSector[] = {
    screen::Slot(9, 11, kBlack, 0),
    screen::Slot(9, 12, Blinking(kBlack), 1),
    Label(56, 77, kLabelRedWhite, " ENTER = REPARIEREN "_t),
};
inline constexpr TextView kWindows95FilesWhole = "  Kein Fehler bei den WINDOWS-95-Systemdaten gefunden.         "_t;
inline constexpr TextView kMsDosFilesWhole = "  Kein Fehler bei den MS-DOS-Systemdaten gefunden.             "_t;
inline constexpr TextView kSectorRight = "  Kein Bootsektorfehler gefunden.                              "_t;
inline constexpr TextView kSectorOfOtherSystem = "  Falschen Bootsektor gefunden.                                "_t;
inline constexpr TextView kSectorUnknown = "  Falscher Bootsektor oder Bootsektor defekt.                  "_t;

// While the sector is written.
inline constexpr ScreenEntry kPreTestWait[] = {
    FullScreen(),
    Background(kMagenta),
    At(9, 11, Blinking(kWhite), " ->  BITTE WARTEN, DER BOOTSEKTOR WIRD FÜR DIE GEFUNDENEN  <-  "_t),
    At(9, 12, Blinking(kWhite), " ->             SYSTEMDATEN NEU GESCHRIEBEN.               <-  "_t),
    At(14, 11, kWhite, "BITTE WARTEN, DER BOOTSEKTOR WIRD FÜR DIE GEFUNDENEN "_t),
    At(14, 12, kWhite, "           SYSTEMDATEN NEU GESCHRIEBEN.              "_t),
};

// Started outside A:\SYSTEME, C:\SYSTEME and A:\.
inline constexpr ScreenEntry kWrongPlace[] = {
    MessageWindow(14),
    Line(8, kYellow, "        >> DIESE DATEI WIRD IM FALSCHEN VERZEICHNIS GESTARTET. <<        "_t),
    Line(9, kLightCyan, kDoubleRule),
    Line(11, kWhite, "               DAS PROGRAMM NOTSTART IST NUR IM ORIGINALEN               "_t),
    Line(12, kWhite, "                   INSTALLATIONSVERZEICHNIS STARTFÄHIG.                  "_t),
    At(24, 14, kLightCyan, "> NUR A:\\SYSTEME ODER C:\\SYSTEME <"_t),
    Label(kLabelEscCancel),
};
// The diskette in A: cannot be tested; slot 0 says why.
inline constexpr ScreenEntry kDisketteProblem[] = {
    MessageWindow(13),
    Line(8, kYellow, "     >> DIE ZWEIWELT-NOTSTARTDISKETTE KANN NICHT GETESTET WERDEN. <<     "_t),
    Line(9, kLightCyan, kDoubleRule),
    screen::Slot(4, 11, kWhite, 0),
    Label(46, 77, kLabelCyan, " LEERTASTE = Test wiederholen"_t),
    Label(kLabelEscCancel),
};
inline constexpr TextView kNoDiskette = "          IM DISKETTENLAUFWERK A WURDE KEINE DISKETTE GEFUNDEN.          "_t;
inline constexpr TextView kWriteProtected = "     BITTE DEN SCHREIBSCHUTZ DER DISKETTE IM LAUFWERK A: SCHLIESSEN.     "_t;

// The status screen's keys, white-framed boxes on blue; slot 0 is the ESC key's text.
inline constexpr ScreenEntry kStatusKeys[] = {
    TextColour(kWhite),
    Frame(3, 22, 19, 24, kBlue),
    Background(kBlue),
    screen::Slot(4, 23, kYellow, 0),
    TextColour(kWhite),
    Frame(61, 22, 77, 24, kBlue),
    Background(kBlue),
    At(62, 23, kLightCyan, "  F1 = Hilfe."_t),
    TextColour(kWhite),
    Frame(3, 19, 38, 21, kBlue),
    Background(kBlue),
    At(4, 20, kWhite, " F5 = Alle Zweiweltdaten erneuern"_t),
    TextColour(kWhite),
    Frame(40, 19, 77, 21, kBlue),
    Background(kBlue),
    At(41, 20, kWhite, " F6 = Alles komplett deinstallieren"_t),
};
inline constexpr TextView kEscToDos = " ESC = Zur DOS "_t;
inline constexpr TextView kEscCancel = " ESC = Abbruch "_t;
// Before the help text: row 24 beside the help key's box blanked.
inline constexpr ScreenEntry kBesideHelpBlank[] = {
    Background(kBlue),
    At(2, 24, kYellow, "                   "_t),
    At(60, 24, kYellow, "                   "_t),
};

// The F5 and F6 screens' grey frame on rows 6 to 23 cleared to blue; slot 0 is the heading.
inline constexpr TextView kNineteenBlanks = "                   "_t;
inline constexpr ScreenEntry kActionFrame[] = {
    TextColour(kWhite),
    Area(1, 6, 80, 23, kBlue),
    DoubleFrame(3, 7, 77, 16, kLightGrey),
    Shadow(3, 7, 77, 16),
    Background(kLightGrey),
    screen::Slot(4, 8, kBlack, 0),
    At(4, 9, kYellow, kDoubleRule),
    Background(kBlue),
    At(2, 24, kWhite, kNineteenBlanks),
    At(60, 24, kWhite, kNineteenBlanks),
    Label(kLabelEscCancel),
};
inline constexpr TextView kRenewHeading = "   >>>  ALLE ZIELDATEN DURCH VORHANDENE GESICHERTE DATEN ERSETZEN  <<<   "_t;
inline constexpr TextView kUninstallHeading = "     >>>  DEINSTALLIEREN ALLER NEUEN VERZEICHNISSE UND DATEIEN.  <<<     "_t;
// F5's question.
inline constexpr ScreenEntry kRenewQuestion[] = {
    Background(kLightGrey),
    At(4, 10, kBlack, "  Sie möchten aus Sicherheitsgründen alle vorhandenen Datensicherungen   "_t),
    At(4, 11, kBlack, "           benutzen, um eventuell zerstörte Daten zu ersetzen.           "_t),
    At(4, 12, kDarkGrey, "        Die Datenreparatur bitte nur nach Fehlermeldungen starten.       "_t),
    At(7, 14, kBlack, "      Alle Systemdaten reparieren oder ersetzen ( J / N )  ?          "_t),
};
// F6's explanation; slot 0 names the trees it deletes.
inline constexpr ScreenEntry kUninstallExplanation[] = {
    Background(kLightGrey),
    At(4, 10, kBlack, "     Sie möchten alle Systemdatein in den MS-DOS-Modus zurückführen,     "_t),
    screen::Slot(4, 11, kBlack, 0),
    At(4, 12, kBlack, "      Startzustand, vor der Zweiweltinstallation wieder herstellen.      "_t),
};

// The message window the status screen and the pre-test share: the rule, then the heading
// with the directory over its "???" (each screen's own table, slot 0 the directory), then
// the six labels.
inline constexpr ScreenEntry kStatusFrame[] = {
    MessageWindow(16),
    FullScreen(),
    Background(kRed),
    Line(9, kLightCyan, kDoubleRule),
};
inline constexpr ScreenEntry kStatusHeading[] = {
    Line(8, kWhite, "   DER BESTAND DER GESICHERTEN SYSTEMDATEIEN IM VERZEICHNIS ???          "_t),
    screen::Slot(64, 8, kYellow, 0),
};
inline constexpr ScreenEntry kPreTestHeading[] = {
    Line(8, kWhite, " BESTAND UND ZUSTAND DER AKTIVEN SYSTEMDATEIEN IM VERZEICHNIS ???        "_t),
    screen::Slot(66, 8, kYellow, 0),
};
inline constexpr ScreenEntry kStatusLabels[] = {
    Line(10, kLightCyan, " Das aktuelle Betriebssystem auf C:\\  :                                  "_t),
    Line(11, kLightCyan, " Bestand der gesicherten Bootsektoren :                                  "_t),
    Line(12, kLightCyan, " Die gesicherten MS-DOS-Systemdateien :                                  "_t),
    Line(13, kLightCyan, " Die gesicherten WIN-95-Systemdateien :                                  "_t),
    Line(14, kLightCyan, " Neue Verzeichnisse für Windows 95    :                                  "_t),
    Line(15, kLightCyan, " Stand der Zweiweltaktivierung        :                                  "_t),
};

// The status screen's values, each on its row from column 44 (the system's line from 43);
// the rules choose which stands. The slots are texts the program composes.
namespace status {
inline constexpr ScreenEntry kSystemLine = screen::Slot(43, 10, kWhite, 0);
inline constexpr ScreenEntry kNoSectorRecognised = At(44, 10, kYellow, "FEHLER, keine Bootsektorerkennung"_t);
inline constexpr ScreenEntry kBootFilesNotFound = At(44, 11, kYellow, "DIE BOOTDATEIEN NICHT GEFUNDEN ?"_t);
inline constexpr ScreenEntry kBootDosMissing = At(44, 11, kYellow, "BOOT-DOS.───            fehlt ??"_t);
inline constexpr ScreenEntry kBootFilesBoth = At(44, 11, kWhite, "BOOT-DOS.─── u. BOOT-W95.─── OK."_t);
inline constexpr ScreenEntry kBootDosOnly = At(44, 11, kWhite, "BOOT-DOS.───                 OK."_t);
inline constexpr ScreenEntry kBootW95Missing = At(44, 11, kYellow, "BOOT-W95.───            fehlt ??"_t);
inline constexpr ScreenEntry kBootBothMissing = At(44, 11, kYellow, "BOOT-DOS und BOOT-W95  fehlen ??"_t);
inline constexpr TextView kAllSaves = "Alle Sicherungsdateien OK.       "_t;
inline constexpr ScreenEntry kDosSaves = At(44, 12, kWhite, kAllSaves);
inline constexpr ScreenEntry kDosSavesMissing = screen::Slot(44, 12, kYellow, 0);
inline constexpr ScreenEntry kW95Saves = At(44, 13, kWhite, kAllSaves);
inline constexpr ScreenEntry kW95SavesMissing = screen::Slot(44, 13, kYellow, 0);
inline constexpr ScreenEntry kW95SavedLater = At(44, 13, kYellow, "Werden später gesichert, OK.     "_t);
inline constexpr TextView kMarkerDeleted = "Kenndatei NOTKENN.xxx gelöscht ? "_t;
inline constexpr ScreenEntry kW95MarkerDeleted = At(44, 13, kYellow, kMarkerDeleted);
inline constexpr ScreenEntry kDirectoriesPrepared = screen::Slot(44, 14, kWhite, 0);
inline constexpr ScreenEntry kDirectoriesNotPrepared = screen::Slot(44, 14, kYellow, 0);
inline constexpr ScreenEntry kMarkerDeleted15 = At(44, 15, kYellow, kMarkerDeleted);
inline constexpr ScreenEntry kIncomplete = At(44, 15, kYellow, "Installation unvollständig. ?    "_t);
inline constexpr ScreenEntry kNoFaultInWindows95 = At(44, 15, kWhite, "In Windows95 kein Fehler gefunden"_t);
inline constexpr ScreenEntry kStartZweiwelt = At(44, 15, kYellow, "Win-95 OK, ZWEIWELT noch starten."_t);
inline constexpr ScreenEntry kInstallWindows95 = At(44, 15, kYellow, "Nun noch Windows-95 installieren."_t);
inline constexpr ScreenEntry kActive = At(44, 15, kWhite, "Win-95 OK, ZWEIWELT ist aktiv... "_t);
}  // namespace status

// The pre-test's keys: Space at the start, ESC when the program is left.
inline constexpr ScreenEntry kPreTestAtStartKey[] = {Label(29, 50, kLabelGrey, " LEERTASTE = WEITER "_t)};
inline constexpr ScreenEntry kPreTestLeavingKey[] = {Label(kLabelEscCancel)};
// A repair that wrote nothing says why below the window (slot 0).
inline constexpr ScreenEntry kPreTestRefusal[] = {
    Background(kCyan),
    screen::Slot(5, 18, kYellow, 0),
};

// The lock line (slot 0) and the hint (slot 1) that sends the user to the other copy of the
// program.
inline constexpr ScreenEntry kLock[] = {
    Background(kRed),
    screen::Slot(7, 14, kYellow, 0),
    Background(kCyan),
    screen::Slot(7, 15, kBlack, 1),
    CursorOff(),
};
// F6's question or refusal on row 14 (slot 0).
inline constexpr ScreenEntry kUninstallLine[] = {
    Background(kRed),
    screen::Slot(7, 14, kWhite, 0),
};

// An action started: the key boxes' rows blanked, row 14 blanked, the blinking wait line
// (slot 0) on row 15; then the progress line. Blanked is cleared in the text colour of the
// row's writing, as blanks written there would stand.
inline constexpr ScreenEntry kActionStarted[] = {
    CursorOff(),
    TextColour(kWhite),
    Area(1, 19, 80, 22, kBlue),
    Area(1, 23, 22, 24, kBlue),
    Area(58, 23, 79, 24, kBlue),
    Area(7, 14, 76, 14, kLightGrey),
    screen::Slot(7, 15, Blinking(kDarkGrey), 0),
};
// Row 13 from column 5 to 75: the progress line's start; its last blank written again puts
// the cursor behind the line, as the blanks the program wrote there did.
inline constexpr ScreenEntry kProgressLine[] = {
    TextColour(kBlue),
    Area(5, 13, 75, 13, kCyan),
    At(5, 13, kBlue, " Bearbeite die Datei "_t),
    At(75, 13, kBlue, " "_t),
};
// One file of an action: its number (slot 0) and name (slot 1, over 45 blanked places) on
// the progress line.
inline constexpr ScreenEntry kProgress[] = {
    Background(kCyan),
    screen::Slot(26, 13, kBlue, 0),
    TextColour(kYellow),
    Area(31, 13, 75, 13, kCyan),
    screen::Slot(31, 13, kYellow, 1),
};

// A backup of no bytes passed over: row 14 names it (slot 0).
inline constexpr ScreenEntry kEmptyBackup[] = {
    Background(kLightGrey),
    screen::Slot(7, 14, kRed, 0),
};

// The boot sector of an action: written (row 13 white), or not and why (slot 0, yellow);
// row 15 cleared for what to do now (slot 0).
inline constexpr ScreenEntry kSectorWritten[] = {
    FullScreen(),
    Background(kCyan),
    At(5, 13, kWhite, "     UND DER BOOTSEKTOR DER FESTPLATTE WURDE AUCH NEU GESCHRIEBEN.!    "_t),
};
inline constexpr ScreenEntry kSectorNotWritten[] = {
    FullScreen(),
    Background(kCyan),
    screen::Slot(5, 13, kYellow, 0),
};
inline constexpr ScreenEntry kSectorAdvice[] = {
    TextColour(kYellow),
    Area(5, 15, 74, 15, kLightGrey),
    screen::Slot(5, 15, kYellow, 0),
};

// The uninstall done.
inline constexpr ScreenEntry kUninstallDone[] = {
    Background(kCyan),
    At(5, 13, kWhite, "  DER MS-DOS-MODUS HERGESTELLT UND ALLE ZWIWELT-SICHERUNGEN GELÖSCHT.  "_t),
    At(5, 15, kYellow, "         NUN ALLE DISKETTEN ENTFERNEN UND DEN PC NEU STARTEN.          "_t),
};

}  // namespace zw::repair_screens
