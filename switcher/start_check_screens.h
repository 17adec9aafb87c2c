// The start check's screens as tables (common/screen/screen_table.h): the error windows, the
// state screens, the missing MS-DOS files, the call line's guard and the completion's
// progress frames. All stand in the red message window under the system's title.
#pragma once

#include "common/screen/rule_line.h"
#include "common/screen/screen_table.h"

namespace zw::start_check_screens {

using namespace screen;

// An error: slot 0 the heading, slots 1 to 4 the lines under the rule (an empty one writes
// nothing), then the ESC key.
inline constexpr ScreenEntry kErrorWindow[] = {
    MessageWindow(16),
    screen::Slot(4, 8, kYellow, 0),
    Line(9, kLightCyan, kDoubleRule),
    screen::Slot(4, 11, kWhite, 1),
    screen::Slot(4, 12, kWhite, 2),
    screen::Slot(4, 13, kWhite, 3),
    screen::Slot(4, 14, kWhite, 4),
    Label(kLabelEscCancel),
};
// The texts of the error window, heading first.
using ErrorTexts = TextView[5];

inline constexpr ErrorTexts kUnrecognised = {
    "         >>>>   FEHLER BEI DER BETRIEBSSYSTEMERKENNUNG   <<<<         "_t,
    "Der Bootsektor wurde gelesen, aber Betriebssystem wurde nicht erkannt."_t,
    "         Dieses Programm läuft nur auf IBM-Kompatiblen PC."_t,
};
// The system recognised is not one the switcher is for: line 1, left empty here, is this
// text with the system's name after it.
inline constexpr TextView kRecognisedSystem = "               Das erkannte Betriebssystem ist"_t;
inline constexpr ErrorTexts kForeignSystem = {
    "        >>>>   NICHT FÜR DIESES BETRIEBSSYSTEM GEEIGNET   <<<<        "_t,
    TextView(),
    "Für diesen PC benutzen Sie die falsche Version vom Programm Zweiwelt.!"_t,
    "          Diese ZWEIWELT-Version ist nur für den Wechsel von          "_t,
    "      MS-DOS mit WINDOWS 3.1/3.11  zu  MS-WINDOWS 95 und zurück.      "_t,
};
// By directory state 0 to 2.
inline constexpr ErrorTexts kDirectoryErrors[3] = {
    {"          <<<<   FEHLER BEI DER VERZEICHNISERKENNUNG.   >>>>          "_t,
     "Die Verzeichnisse C:\\DOS und C:\\WINDOWS wurden nach Daten durchsucht.!"_t,
     "  Diese Verzeichnisse müssen die originalen Dateien enthalten, denn   "_t,
     "       diese Grunddatenstruktur ist Startbedingung für Zweiwelt.      "_t},
    {"          <<<<  ZWEIWELT WURDE NOCH NICHT INSTALLIERT.  >>>>          "_t,
     "Zuerst müssen Sie Zweiwelt installieren und dann diese Datei starten.!"_t,
     "        Die Zweiweltinstallation muss vor Windows 95 erfolgen.        "_t,
     "      Starten Sie vom Zweiwelt-Programm die Datei  ANLAUFEN.EXE !     "_t},
    {"      <<<<  WINDOWS-95 IST SCHON IN C:\\WINDOWS INSTALLIERT  >>>>      "_t,
     "Windows 95 wurde in den originalen Verzeichnissen bereits installiert."_t,
     "       Die Zweiweltinstallation kann nur vor Windows 95 erfolgen.       "_t,
     "    Windows 95 wieder deinstallieren und danach Zweiwelt installiern.  "_t},  // as given
};
inline constexpr ErrorTexts kUnknownError = {
    "             <<<< EIN UNBEKANNTER FEHLER IST ENTSTANDEN >>>>            "_t,
    "   Bitte die ZWEIWELT-NOTSTARTDISKETTE starten, und Fehler beseitigen.  "_t,
};

// Started outside C:\: the heading, then (after the current directory's line on row 9) the
// rule and the lines under it.
inline constexpr ScreenEntry kStartDirectoryHeading[] = {
    MessageWindow(16),
    Line(8, kYellow, "    >>  BITTE STARTEN SIE DIE ZWEIWELT.EXE NUR IM VERZEICHNIS C:\\  <<    "_t),
};
inline constexpr TextView kCurrentDirectoryLabel = "        Aktuelles Verzeichnis = "_t;
inline constexpr ScreenEntry kStartDirectoryLines[] = {
    Line(10, kLightCyan, kDoubleRule),
    Line(11, kWhite, "         WENN SIE DIE DATEI ZWEIWELT.EXE DIREKT STARTEN MÖCHTEN,         "_t),
    Line(12, kWhite, "                      DANN NUR IM VERZEICHNIS C:\\.                       "_t),
    Line(13, kWhite, "        Der automatische Start erfolgt bei jeden Neustart des PC.        "_t),
    Line(14, kWhite, "          Bitte ESC drücken und die Datei nach C:\\ kopieren.!            "_t),
    Label(kLabelEscCancel),
};

// The state screens. Each opens the message window with the heading in slot 0; the key
// labels follow by what the screen offers.
inline constexpr TextView kDosStateHeadings[4] = {
    " <<<  WINDOWS-95-INSTALLATION WURDE AUF LAUFWERK C: VORBEREITET.  >>> "_t,
    " <<<  WINDOWS-95-INSTALLATION WURDE AUF LAUFWERK D: VORBEREITET.  >>> "_t,
    "          <<<<  WINDOWS-95 AUF LAUFWERK C: INSTALLIERT  >>>>          "_t,
    "          <<<<  WINDOWS-95 AUF LAUFWERK D: INSTALLIERT  >>>>          "_t,
};
inline constexpr TextView kUninstallOrRepair =
    "     - DEINSTALLIEREN ODER REPARIEREN MIT DER NOTSTARTDISKETTE -      "_t;
inline constexpr TextView kPrepared = "      Die neuen Verzeichnisse von Windows 95 wurden vorbereitet.      "_t;
inline constexpr TextView kFound = "       Die neuen Verzeichnisse von Windows 95 wurden gefunden.        "_t;
inline constexpr TextView kFaultFound = "Bei den gesicherten System,- oder Bootdaten wurde ein Fehler gefunden."_t;
inline constexpr TextView kUnknownFault = "Bei den gesicherten Systemdaten wurde ein unbekannter Fehler gefunden."_t;
inline constexpr TextView kRetryFirst = "  Bei erneuter Fehlermeldung hilft nur die Zweiwelt-Notstartdiskette. "_t;
inline constexpr TextView kRetryLater = "  SIE KÖNNEN ES ERNEUT VERSUCHEN, ODER DIE NOTSTARTDISKETTE STARTEN.. "_t;

// Windows 95's directories prepared, the update still to install: slots 1 and 2 name the
// drive's directory, slot 2 over the blinking arrows.
inline constexpr ScreenEntry kDosPrepared[] = {
    MessageWindow(16),
    screen::Slot(4, 8, kYellow, 0),
    Line(10, kLightCyan, kUninstallOrRepair),
    Line(11, kWhite, kPrepared),
    Line(12, kWhite, " Nun starten Sie Ihr altes Windows und installieren WINDOWS-95-UPDATE,"_t),
    screen::Slot(4, 13, kWhite, 1),
    Line(14, kWhite, "  Erst wenn Windows 95 komplett ist starten Sie diese Datei erneut !  "_t),
    Line(15, Blinking(kLightGreen), ">>                                                                  <<"_t),
    screen::Slot(9, 15, kLightGreen, 2),
};
inline constexpr TextView kOnlyInWin95[2] = {
    "                aber nur im Verzeichnis C:\\WIN-95.                    "_t,
    "                aber nur im Verzeichnis D:\\WIN-95.                    "_t,
};
inline constexpr TextView kStartOnlyInWin95[2] = {
    "ACHTEN SIE DARAUF, IHR ALTES WINDOWS NUR IN C:\\WIN-95 ZU STARTEN"_t,
    "ACHTEN SIE DARAUF, IHR ALTES WINDOWS NUR IN D:\\WIN-95 ZU STARTEN"_t,
};
// A fault in the saved data that ENTER tries to repair: slot 1 the line over the
// directories' (empty once Windows 95 is installed), 2 the directories', 3 the fault's,
// 4 what helps when it comes again.
inline constexpr ScreenEntry kDosFault[] = {
    MessageWindow(16),
    screen::Slot(4, 8, kYellow, 0),
    screen::Slot(4, 10, kLightCyan, 1),
    screen::Slot(4, 11, kWhite, 2),
    screen::Slot(4, 12, kWhite, 3),
    Line(13, kYellow, "  MIT ENTER WIRD DAS PROGRAMM VERSUCHEN DIESEN FEHLER ZU BESEITIGEN.  "_t),
    screen::Slot(4, 15, kWhite, 4),
};
// Windows 95 complete, its system data still to save; slot 1 the last line.
inline constexpr ScreenEntry kDosDataToSave[] = {
    MessageWindow(16),
    screen::Slot(4, 8, kYellow, 0),
    Line(11, kWhite, "       Die neuen Verzeichnisse von Windows 95 sind nun fertig.        "_t),
    Line(12, kWhite, " Die Systemdaten von Windows-95 müssen nun nur noch gesichert werden. "_t),
    Line(13, kYellow, "    MIT ENTER WIRD DAS PROGRAMM DIE NOCH FEHLENDEN DATEN SPEICHERN.   "_t),
    Line(14, kYellow, "              ** DANACH IST ZWEIWELT ENTGÜLITIG AKTIV **              "_t),
    screen::Slot(4, 15, kWhite, 1),
};
inline constexpr TextView kFloppyIntoA = "    Legen Sie nun auch die Zweiwelt-Notstartdiskette in Laufwerk A:   "_t;

// Under Windows 95: the heading (slot 0) and the four counted starts; one of the findings
// below follows.
inline constexpr ScreenEntry kW95State[] = {
    MessageWindow(16),
    screen::Slot(4, 8, kYellow, 0),
    Line(11, kWhite, " ZWEIWELT BENÖTIGT ZUR DATENKONTROLLE 4 BOOTSTARTS UNTER WINDOWS-95.! "_t),
};
inline constexpr TextView kW95StateHeadings[2] = {
    "     <<<<  WINDOWS-95 AUF LAUFWERK C: INSTALLIERT UND AKTIV  >>>>     "_t,
    "     <<<<  WINDOWS-95 AUF LAUFWERK D: INSTALLIERT UND AKTIV  >>>>     "_t,
};
// Slot 0 of the two findings is their last line.
inline constexpr ScreenEntry kW95Incomplete[] = {
    Line(10, kWhite, "       Die Zweiweltdaten für WINDOWS-95 sind noch unvollständig.      "_t),
    Line(11, kWhite, "                                                                      "_t),
    Line(12, kYellow, "        WENN SIE WINDOWS-95 NUN VOLLSTÄNDIG INSTALLIERT HABEN,        "_t),
    Line(13, kYellow, "  DANN MÜSSEN SIE JETZT DIESE DATEN SICHERN UND ZWEIWELT AKTIVIEREN.  "_t),
    screen::Slot(4, 15, kWhite, 0),
};
inline constexpr TextView kRestartFirst = "      Bei erneuter Fehlermeldung PC unter Windows-95 neu starten.     "_t;
inline constexpr TextView kRestartThenFloppy = "     ERST DEN PC NEU STARTEN, DANN DIE NOTSTARTDISKETTE PROBIEREN.    "_t;
inline constexpr ScreenEntry kW95Fault[] = {
    Line(10, kWhite, kFound),
    Line(11, kWhite, kFaultFound),
    Line(12, kYellow, "  NUR WENN SIE SICHER SIND, WINDOWS-95 WURDE VOLLSTÄNDIG INSTALLIERT, "_t),
    Line(13, kYellow, "         DANN KÖNNEN SIE VERSUCHEN DIESEN FEHLER ZU BESEITIGEN.       "_t),
    screen::Slot(4, 15, kWhite, 0),
};
// A start counted, not yet the fourth: slot 0 the line, slot 1 the count in its gap (empty
// at the first start).
inline constexpr ScreenEntry kW95StartCounted[] = {
    screen::Slot(4, 12, kWhite, 0),
    screen::Slot(47, 12, kYellow, 1),
    Line(14, kYellow, "           LEERTASTE DRÜCKEN UND MIT DIESEM BOOTSTART WEITER.         "_t),
};
inline constexpr TextView kFirstStartCounted = "      DIESER 1. BOOTSTART WURDE VON ZWEIWELT SOEBEN REGISTRIERT..      "_t;
inline constexpr TextView kStartsCountedSoFar = "    BEI DER NEUINSTALLATION WURDE ERST DER   BOOTSTART REGISTRIERT.    "_t;

// Windows 95 lacks its copies of the MS-DOS start files: slot 0 lists the missing ones on the
// grey line, slots 1 and 2 say what to do.
inline constexpr ScreenEntry kMissingDosFiles[] = {
    MessageWindow(16),
    Line(8, kYellow, "     <<<< WINDOWS-95 IST AKTIV, ABER SICHERUNGSDATEIEN FEHLEN >>>>     "_t),
    Line(10, kWhite, "     Windows-95 muss auf C:\\ MS-DOS-Systemdateien gesichert haben.    "_t),
    Line(11, kWhite, "  Wenn diese Dateien fehlen entstehen Partitionsfehler im DOS-Modus.  "_t),
    Background(kLightGrey),
    Line(12, kBlue, "             - Die Liste der fehlenden Dateinamen mit Pfad. -            "_t),
    Line(13, kBlue, "                                                                         "_t),
    screen::Slot(4, 13, kBlack, 0),
    Background(kRed),
    screen::Slot(4, 14, kYellow, 1),
    screen::Slot(4, 15, kYellow, 2),
};
inline constexpr TextView kDosFilesDeleted[2] = {
    "  WENN SIE DIESE DATEIEN VERSEHENTLICH GELÖSCHT HABEN, DANN DATEIEN   "_t,
    "    WIEDER HERSTELLEN, ODER DIE ZWEIWELT-NOTSTARTDISKETTE STARTEN.    "_t,
};
inline constexpr TextView kDosFilesNotMade[2] = {
    "   WENN DIESE DATEIEN VON WINDOWS-95 NICHT ANGELEGT WURDEN, DANN      "_t,
    "  WINDOWS-95 DEINSTALLIEREN UND DANACH ERNEUT RICHTIG INSTALLIEREN.   "_t,
};

// The call line put back in front of AUTOEXEC.BAT: the wait, then what came of it.
inline constexpr TextView kCallLineStarted = "         Der Aufruf ZWEIWELT ZWEIWELT wurde in der gestarteten          "_t;
inline constexpr ScreenEntry kCallLineWait[] = {
    MessageWindow(16),
    Line(8, kYellow, "        >> BITTE WARTEN DER ZWEIWELTAUFRUF WIRD ERST EINGEFÜGT <<        "_t),
    Line(10, kWhite, kCallLineStarted),
    Line(11, kWhite, "         AUTOEXEC.BAT nicht gefunden und deshalb neu eingefügt.         "_t),
    Line(14, Blinking(kLightRed), "                 Bitte warten und keine Taste drücken.                  "_t),
};
inline constexpr KeyLabel kLabelSpaceGoOnCyan{" LEERTASTE = weiter."_t, 28, 51, kLabelCyan};
inline constexpr ScreenEntry kCallLineInserted[] = {
    MessageWindow(16),
    Line(8, kYellow, "               >> DER ZWEIWELTAUFRUF WURDE EINGEFÜGT <<                 "_t),
    Line(10, kWhite, kCallLineStarted),
    Line(11, kWhite, "                      AUTOEXEC.BAT neu eingefügt.                       "_t),
    Label(kLabelSpaceGoOnCyan),
};
inline constexpr ScreenEntry kCallLineNotInserted[] = {
    MessageWindow(16),
    Line(8, kYellow, "         >> DER ZWEIWELTAUFRUF KONNTE NICHT EINGEFÜGT WERDEN <<         "_t),
    Line(10, kWhite, "         Den Aufruf ZWEIWELT ZWEIWELT müssen Sie in der 1. Zeile        "_t),
    Line(11, kWhite, "         der AUTOEXEC.BAT mit einem Editor selbst neu eintragen.        "_t),
    Line(12, kWhite, "     Wenn diese Zeile fehlt, ist kein Betriebssystemwechsel möglich.    "_t),
    Label(kLabelSpaceGoOnCyan),
};

// The completion's progress frame: slot 0 the heading, slot 1 the file line's label (or what
// stands there instead).
inline constexpr ScreenEntry kProgressFrame[] = {
    MessageWindow(15),
    screen::Slot(4, 8, kYellow, 0),
    Line(9, kLightCyan, kDoubleRule),
    screen::Slot(4, 10, kLightCyan, 1),
    Line(11, kLightCyan, kSingleRule),
    Line(13, kWhite, "       Bitte keine Taste drücken und den Bildschirmtexten folgen..       "_t),
};
inline constexpr TextView kWorkingOnFile = " Bearbeite die Datei   :                                                 "_t;
inline constexpr TextView kMakingTarget = " Erzeuge die Zieldatei :                                                 "_t;
inline constexpr TextView kCompletingAll[2] = {
    "      <<<<< ALLE GESICHERTEN SYSTEMDATEN WERDEN KOMPLETTIERT. >>>>>      "_t, kWorkingOnFile};
inline constexpr TextView kCompletingWindows95[2] = {
    " <<<<< DIE GESICHERTEN WINDOWS-95-SYSTEMDATEN WERDEN KOMPLETTIERT. >>>>> "_t, kMakingTarget};
inline constexpr TextView kSavingToFloppy[2] = {
    "            <<<<<  SYSTEMDATEN MÜSSEN GESICHERT WERDEN.  >>>>>           "_t, kWorkingOnFile};
inline constexpr TextView kFloppySaveAborted[2] = {
    "            <<<<<   SYSTEMDATEN-SICHERUNG ABGEBROCHEN.   >>>>>           "_t,
    "                 Die Notstartdiskette wurde nicht ergänzt.!              "_t};

// ESC in the floppy test: END gives up, the space bar goes on. The blinking word stands over
// its own letters in the line.
inline constexpr TextView kArrow = "─────>"_t;
inline constexpr ScreenEntry kFloppyAbortQuestion[] = {
    MessageWindow(16),
    Line(8, kYellow, "    VORSICHT, EIN VORZEITIGER ABBRUCH GEFÄHRDET IHRE DATENSICHERHEIT.    "_t),
    Line(9, kLightCyan, "    ═════════════════════════════════════════════════════════════════    "_t),
    Line(11, kWhite, "           BITTE DIE LEERTASTE DRÜCKEN UND WEITER IM PROGRAMM.           "_t),
    At(25, 11, Blinking(kYellow), "LEERTASTE"_t),
    Line(13, kWhite, "  Die ZWEIWELT-NOTSTARTDISKETTE ist Ihre einzige Hilfe bei Datenverlust  "_t),
    Line(14, kWhite, "  auf der Festplatte und jetzt ist die letzte Sicherung von Windows-95.  "_t),
    Label(3, 26, kLabelRedWhite, " ENDE-TASTE = Abbruch "_t),
    Label(40, 77, kLabelRedWhite, " Aber mein Vorschlag die LEERTASTE."_t),
    Background(kBlue),
    At(28, 20, kYellow, kArrow),
    At(34, 20, kBlack, kArrow),
};

}  // namespace zw::start_check_screens
