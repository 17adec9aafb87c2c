// EINBAUEN's screens as tables (common/screen/screen_table.h).
#pragma once

#include "common/screen/rule_line.h"
#include "common/screen/screen_table.h"

namespace zw::installer_screens {

using namespace screen;
// The catalogue has a Slot of its own.
using screen::Slot;

inline constexpr TextView kBlank71 = "                                                                       "_t;
inline constexpr TextView kBlank72 = "                                                                        "_t;

// The system test's frame: the message window down to row 16, the rule under its heading.
inline constexpr ScreenEntry kTestFrame[] = {
    MessageWindow(16),
    Line(10, kLightCyan, kDoubleRule),
};
// The head line of the system, directory and result screens at 6,9: slots the system, its
// version, its code and the video adapter.
inline constexpr ScreenEntry kSystemHeadLine[] = {
    Background(kRed),
    At(6, 9, kLightCyan, " Betriebssystem:"_t),
    SlotHere(kWhite, 0),
    Here(kLightCyan, " Ver: "_t),
    SlotHere(kWhite, 1),
    Here(kLightCyan, "     Kennung: "_t),
    SlotHere(kWhite, 2),
    Here(kLightCyan, "     Gr : "_t),
    SlotHere(kWhite, 3),
};
// The space screen's head line at 5,9: slot the megabytes free on all disks; then, for C:
// and for a D: with room, kDriveSpace with the drive's name and its megabytes.
inline constexpr ScreenEntry kSpaceHeadLine[] = {
    Background(kLightGrey),
    At(5, 9, kBlack, " Platten gesamt:"_t),
    SlotHere(kYellow, 0),
    Here(kBlack, " MB frei "_t),
};
inline constexpr ScreenEntry kDriveSpace[] = {
    Background(kRed),
    Here(kBlack, " "_t),
    Background(kCyan),
    SlotHere(kBlack, 0),
    SlotHere(kWhite, 1),
    Here(kBlack, " MB frei"_t),
};

// The error screens, on red: the heading at row 8 and up to four lines from 6,11; below them
// kErrorKeys.
inline constexpr ScreenEntry kUnrecognised[] = {
    Background(kRed),
    At(19, 8, kYellow, "> FEHLER BEI DER BETRIEBSSYSTEMERKENNUNG <"_t),
    At(6, 12, kWhite, "Der Bootsektor wurde gelesen, aber Betriebssystem wurde nicht erkannt."_t),
    At(6, 13, kWhite, "         Dieses Programm läuft nur auf IBM-Kompatiblen PC."_t),
};
inline constexpr ScreenEntry kForeignSystem[] = {
    Background(kRed),
    At(22, 8, kYellow, "> NICHT FÜR DIESES BETRIEBSSYSTEM. <"_t),
    At(6, 12, kWhite, "Für diesen PC benutzen Sie die falsche Version vom Programm Zweiwelt.!"_t),
    At(6, 13, kWhite, "      Diese ZWEIWELT-Version ist nur für MS-DOS und MS-WINDOWS 95."_t),
};
inline constexpr TextView kWindows95Running = "> WINDOWS 95 IST AUF DIESEM PC INSTALLIERT UND GESTARTET <"_t;
inline constexpr ScreenEntry kWindows95NotSaved[] = {
    Background(kRed),
    At(11, 8, kYellow, kWindows95Running),
    At(6, 11, kWhite, "  Die Datensicherung muss vor der Windows 95 installation erfolgen.!"_t),
    At(6, 12, kWhite, " Sie müssen Windows 95 nun erst deinstallieren, Ihr altes MS-DOS und"_t),
    At(6, 13, kWhite, "  Windows herstellen und erst danach dieses Programm erneut starten."_t),
    At(6, 14, kWhite, "Ist das System gesichert, kann Windows 95 wieder installiert werden.."_t),
};
inline constexpr ScreenEntry kWindows95Installed[] = {
    Background(kRed),
    At(11, 8, kYellow, kWindows95Running),
    At(6, 11, kWhite, "  Die Zweiweltinstallation kann nur unter MS-DOS gestartet werden..!"_t),
    At(6, 12, kWhite, "  Sie müssen mit ZWEIWELT in das Betriebssystem MS-DOS wechseln und "_t),
    At(6, 13, kWhite, "                die Installation erneut starten.                    "_t),
    At(6, 14, kWhite, "      Bei Fehlern benutzen Sie die Zweiwelt-Notstartdiskette.       "_t),
};
inline constexpr TextView kSearched = "Die Verzeichnisse C:\\DOS und C:\\WINDOWS wurden nach Daten durchsucht.!"_t;
inline constexpr ScreenEntry kBaseDirectories[] = {
    Background(kRed),
    At(19, 8, kYellow, ">> FEHLER BEI DER VERZEICHNISERKENNUNG. <<"_t),
    At(6, 11, kWhite, kSearched),
    At(6, 12, kWhite, "  Diese Verzeichnisse müssen die originalen Dateien enthalten, denn"_t),
    At(6, 13, kWhite, "       diese Grunddatenstruktur ist Startbedingung für Zweiwelt."_t),
};
inline constexpr ScreenEntry kWindows95InWindows[] = {
    Background(kRed),
    At(19, 8, kYellow, ">>>> WINDOWS 95 IST SCHON INSTALLIERT <<<<"_t),
    At(6, 11, kWhite, kSearched),
    At(6, 12, kWhite, "    ZWEIWELT muss schon vor der Windows 95 Installation gestartet"_t),
    At(6, 13, kWhite, "             werden, um die originalen Dateien zu sichern."_t),
};
inline constexpr TextView kAlreadyInstalled = "Zweiwelt wurde bereits installiert, denn es wurden gesicherte Dateien"_t;
inline constexpr TextView kFoundThere = "            in den entspechenden Verzeichnissen gefunden."_t;
inline constexpr TextView kStartRescue = "  Wenn ZWEIWELT nicht läuft die ZWEIWELT-NOTSTARTDISKETTE starten.!  "_t;
// Slot: the heading, kPreparedOnC or kPreparedOnD.
inline constexpr ScreenEntry kPrepared[] = {
    Background(kRed),
    Slot(15, 8, kYellow, 0),
    At(6, 11, kLightCyan, kAlreadyInstalled),
    At(6, 12, kLightCyan, kFoundThere),
    At(6, 13, kLightCyan, kStartRescue),
    At(6, 14, kWhite, " INSTALLIEREN SIE DOCH ERST WINDOWS-95 UND STARTEN SIE DANN ZWEIWELT."_t),
};
inline constexpr TextView kPreparedOnC = ">>>>> ZWEIWELT IST AUF C:\\ SCHON INSTALLIERT <<<<<"_t;
inline constexpr TextView kPreparedOnD = ">>>>> ZWEIWELT IST AUF D:\\ SCHON INSTALLIERT <<<<<"_t;
// The same heading names C:\ for drive D: as well.
inline constexpr ScreenEntry kSetUp[] = {
    Background(kRed),
    At(10, 8, kYellow, ">> ZWEIWELT UND WINDOWS-95 SIND AUF C:\\ SCHON INSTALLIERT <<"_t),
    At(6, 11, kWhite, kAlreadyInstalled),
    At(6, 12, kWhite, kFoundThere),
    At(6, 13, kWhite, kStartRescue),
    At(6, 14, kWhite, "   Die Neuinstallation ist nur in der alten Datenstruktur möglich."_t),
};
inline constexpr TextView kTooLittleSpace = ">> AUF DER FESTPLATTE IST ZU WENIG FREIER SPEICHERPLATZ <<"_t;
inline constexpr TextView kNeedLine = "  Für die Installation eines zweiten Betriebssystems benötigen Sie"_t;
// Disks of 300 MB and more: slots the line of the total, the advice under it.
inline constexpr ScreenEntry kSpaceToFree[] = {
    Background(kRed),
    At(11, 8, kYellow, kTooLittleSpace),
    At(6, 11, kYellow, kNeedLine),
    At(6, 12, kYellow, "      mindestens 120 MB freien Speicher auf Laufwerk C oder D."_t),
    Slot(6, 13, kWhite, 0),
    Slot(6, 14, kWhite, 1),
};
inline constexpr ScreenEntry kDiskTooSmall[] = {
    Background(kRed),
    At(11, 8, kYellow, kTooLittleSpace),
    At(6, 11, kWhite, kNeedLine),
    At(6, 12, kWhite, "         zusätzlich mindestens 120 MB Festplattenspeicher."_t),
    At(6, 13, kWhite, "     Sie können auf diesem PC nur ein Betriebssystem benutzen."_t),
};
inline constexpr ScreenEntry kErrorKeys[] = {
    Background(kBlue),
    At(10, 15, kYellow, " Dieses Testergebnis notieren und den PC-Test fortsetzen.! "_t),
    Label(kLabelEscCancelCyan),
    Label(kLabelF1InstallHelp),
    Label(kLabelSpaceGoOn),
};
// The keys of the screens only ESC leaves: the summary, the DBLSPACE warning.
inline constexpr ScreenEntry kCancelAndHelpKeys[] = {
    Label(kLabelEscCancelCyan),
    Label(kLabelF1InstallHelp),
};
// Slots the count's line, then the three screens' lines.
inline constexpr ScreenEntry kSummary[] = {
    At(4, 8, kYellow, "               >> LESEN SIE DIE HILFEDATEI RATGEBER.TXT <<"_t),
    Slot(13, 9, kWhite, 0),
    Slot(7, 11, kWhite, 1),
    Slot(7, 12, kWhite, 2),
    Slot(7, 13, kWhite, 3),
    Background(kBlue),
    At(5, 15, kYellow, " Sie müssen leider hier abbrechen und die erkannten Fehler beseitigen.!"_t),
};

// The result screen: over the test frame the heading, then the head line.
inline constexpr ScreenEntry kResultHeading[] = {
    At(19, 8, kYellow, ">> KEIN FEHLER BEIM SYSTEMTEST GEFUNDEN <<"_t),
};
// While both drives have room; slot: what each has free.
inline constexpr ScreenEntry kDriveQuestion[] = {
    Background(kRed),
    At(6, 11, kYellow, " Für die WINDOWS 95 benötigen Sie mindestens 120 MB freien Speicher."_t),
    Slot(6, 12, kWhite, 0),
    At(6, 13, kWhite, "    Bitte wählen Sie, welches Festplattenlaufwerk für Installation"_t),
    At(6, 14, kWhite, "                von WINDOWS 95 vorbereitet werden soll."_t),
    Background(kBlue),
    At(10, 15, kYellow, " Festplattenlaufwerk für WINDOWS 95 C: oder D:  ( C / D )  ? "_t),
    Label(kLabelEscNewChoice),
};
// Slot: kConfirmC or kConfirmD.
inline constexpr ScreenEntry kDriveConfirmation[] = {
    Background(kBlue),
    Slot(5, 15, kWhite, 0),
    Label(kLabelEscNewChoice),
};
inline constexpr TextView kConfirmC = " Sie möchten WINDOWS 95 auch auf Laufwerk C: installieren,  ( J/N )  ? "_t;
inline constexpr TextView kConfirmD = " Sie möchten für WINDOWS 95 das Laufwerk D: vorbereiten,  ( J / N )  ? "_t;
// Slots: the line that names the drive, the line of its room.
inline constexpr ScreenEntry kDriveChosen[] = {
    CursorOff(),
    Background(kRed),
    At(4, 12, kLightCyan, kDoubleRule),
    At(5, 11, kWhite, kBlank72),
    At(5, 15, kWhite, kBlank72),
    At(5, 13, kWhite, "   Mit der ENTERTASTE starten Sie die Datensicherung Ihres gewohnten    "_t),
    At(5, 14, kWhite, "       Betriebssystems und die Vorbereitung auf die Installation        "_t),
    Slot(5, 15, kWhite, 0),
    Slot(5, 11, kYellow, 1),
    Label(kLabelEscNewChoice),
    Label(kLabelF1InstallHelp),
    Label(kLabelEnterInstall),
};

// The frame every stage works in; slots its heading and the notice under it.
inline constexpr ScreenEntry kProgressFrame[] = {
    MessageWindow(21),
    Line(10, kLightCyan, kDoubleRule),
    Line(12, kLightCyan, "  ─────────────────────────────────────────────────────────────────────"_t),
    Line(15, kLightCyan, kDoubleRule),
    CursorOff(),
    Slot(4, 8, kYellow, 0),
    Slot(4, 9, kWhite, 1),
};

// In the progress frame's inside (4,8 to 76,20): each label blanks its row first, so it
// takes away the value the file before left.
// The copy of one file; slots its number and attributes, the source, the target.
inline constexpr ScreenEntry kCopyFile[] = {
    Background(kRed),
    At(2, 4, kLightCyan, kBlank71),
    At(2, 4, kLightCyan, " Datei Nr: / Attribute :"_t),
    At(2, 6, kLightCyan, kBlank71),
    At(2, 6, kLightCyan, " Kopiere die Datei     :"_t),
    At(2, 7, kLightCyan, kBlank71),
    At(2, 7, kLightCyan, " Nach dem neuen Ziel   :"_t),
    Slot(27, 4, kYellow, 0),
    Slot(27, 6, kWhite, 1),
    Slot(27, 7, kWhite, 2),
};
// Where the cursor stands after the copy.
inline constexpr ScreenEntry kCopyOk[] = {Here(kLightGreen, " OK..."_t)};
inline constexpr ScreenEntry kCopyFailed[] = {Here(Blinking(kYellow), " FEHLER.!"_t)};

// The path search of one file; slots the file, what is searched for, what it becomes.
inline constexpr ScreenEntry kSearching[] = {
    Background(kRed),
    At(2, 4, kLightCyan, kBlank72),
    At(2, 4, kLightCyan, " Durchsuche die Datei :"_t),
    At(2, 5, kLightCyan, kBlank72),
    At(2, 5, kLightCyan, " Suche nach dem Pfad  :"_t),
    Slot(26, 4, kYellow, 0),
    Here(Blinking(kLightRed), "  Bitte Suche abwarten !"_t),
    Slot(26, 5, kWhite, 1),
};
// Its result: rows 7 to 9 blanked, then one of the three with the same slots.
inline constexpr ScreenEntry kResultRows[] = {
    At(2, 7, kLightCyan, kBlank72),
    At(2, 8, kLightCyan, kBlank72),
    At(2, 9, kLightCyan, kBlank72),
};
inline constexpr ScreenEntry kNoPathChange[] = {
    At(2, 7, kLightCyan, " Diese Datei geprüft. :"_t),
    At(2, 8, kLightCyan, " Pfadfehler gesucht.. :"_t),
    Slot(26, 7, kYellow, 0),
    At(26, 8, kWhite, " OK !  Keine Pfadfehler gefunden."_t),
};
inline constexpr ScreenEntry kFileNotFound[] = {
    At(2, 7, kLightCyan, " Datei nicht gefunden :"_t),
    Slot(26, 7, kYellow, 0),
    Here(kWhite, " Datei oder Verzeichnisfehler.?"_t),
    Slot(26, 9, kWhite, 2),
};
inline constexpr ScreenEntry kPathsChanged[] = {
    At(2, 7, kLightCyan, " Diese Datei geändert :"_t),
    At(2, 8, kLightCyan, " Diese Pfade gefunden :"_t),
    At(2, 9, kLightCyan, " Pfade geändert in... :"_t),
    Slot(26, 7, kYellow, 0),
    Slot(26, 8, kWhite, 1),
    Slot(26, 9, kWhite, 2),
};

// The final screen, and what ESC shows on it.
inline constexpr ScreenEntry kFinal[] = {
    MessageWindow(16),
    Line(9, kLightCyan, kDoubleRule),
    Line(8, kYellow, "  > ENDE DER ZWEIWELT-INSTALLATION UND WINDOWS-95-UPDATE-VORBEREITUNG <  "_t),
    Line(10, kYellow, "    Alle Systemdateien und der Bootsektor von MS-DOS wuden gesichert.    "_t),
    Line(11, kYellow, " Die Neuen Verzeichnisse und Systembootdateien MS-DOS und WINDOWS wurden "_t),
    Line(12, kYellow, "            für die Installation von Windows 95 vorbereitet.             "_t),
    Line(13, kWhite, "  Nach dem Neustart Ihres PC installieren Sie WINDOWS 95 und folgen den  "_t),
    Line(14, kWhite, "   Hilfen von Windows 95 und Zweiwelt. Nach 4 Neustarts von Windows 95   "_t),
    Line(15, kWhite, "   wird noch zwei mal gesichert und dann ist ZWEIWELT entgültig aktiv.   "_t),
    Label(kLabelEscCancelCyan),
    Label(kLabelF1InstallHelp),
    Label(kLabelEnterRestart),
};
inline constexpr ScreenEntry kWhyNoRestart[] = {
    Label(kLabelF5Cancel),
    Line(10, kYellow, "   SIE HABEN ESC GEDRÜCKT UND MÖCHTEN DEN PC JETZT NICHT NEU STARTEN ?   "_t),
    Line(11, kWhite, "  Die aktuelle Konfiguration wird Fehlermeldungen anzeigen, deshalb ist  "_t),
    Line(12, kWhite, "                  ein Neustart unbedingt erforderlich.                   "_t),
    Line(13, kWhite, "  Drücken Sie jetzt die Entertaste oder entnehmen Sie die Diskette und   "_t),
    Line(14, kWhite, "               schalten Sie Ihren PC aus und wieder ein.                 "_t),
    Line(15, kWhite, "Sie können auch die falschen Meldungen lesen um dann doch neu zu starten."_t),
};
inline constexpr ScreenEntry kRemoveDiskette[] = {
    Area(8, 9, 72, 14, kCyan),
    Area(10, 10, 70, 13, kBlue),
    At(12, 11, kWhite, "  BITTE NEHMEN SIE VOR DEM BOOTEN ERST DIE DISKETTE AUS"_t),
    At(12, 12, kWhite, "LAUFWERK A, DIE NOTSTARTDISKETTE KÖNNEN SIE SPÄTER TESTEN."_t),
    FullScreen(),
};
// Before the warm restart; the text colour left for what MS-DOS writes next.
inline constexpr ScreenEntry kRestart[] = {
    TextColour(kBlack),
    Frame(17, 10, 62, 12, kGreen),
    Shadow(17, 10, 62, 12),
    Background(kGreen),
    At(18, 11, kBlack, "  DIE NEUEN VERZEICHNISSE WERDEN AKTIVIERT"_t),
    Background(kBlack),
    At(33, 13, Blinking(kLightCyan), "- Warmstart -"_t),
    FullScreen(),
    TextColour(kLightGrey),
};

}  // namespace zw::installer_screens
