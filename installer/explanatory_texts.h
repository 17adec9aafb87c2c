// The blocks of lines that explain, while a stage runs, what is going on, as tables
// (common/screen/screen_table.h): at column 2 of the progress frame's inside, on red, five
// lines from row 9 (the path search's three from row 11). The tree copy shows each of its
// six when a directory's running file number reaches its place.
#pragma once

#include "installer/installer_screens.h"

namespace zw::explanatory_texts {

using namespace screen;
using installer_screens::kBlank71;

// Five lines and their background.
using Explanation = ScreenEntry[6];

// The stages'.
inline constexpr Explanation kBackupOnDriveC = {
    Background(kRed),
    At(2, 9, kLightGreen, kBlank71),
    At(2, 10, kYellow, "  Nun werden alle MS-DOS-Systemdateien und der Bootsektor gesichert.   "_t),
    At(2, 11, kYellow, " Auch die Datei ZWEIWELT.EXE wird in C:\\ und C:\\SYSTEME installiert..  "_t),
    At(2, 12, kLightGreen, kBlank71),
    At(2, 13, kWhite, "   Löschen Sie nie eine dieser Systemdateien in C:\\ oder C:\\SYSTEME.   "_t),
};
inline constexpr Explanation kFloppyCopies = {
    Background(kRed),
    At(2, 9, kLightGreen, kBlank71),
    At(2, 10, kYellow, "   Nun werden alle MS-DOS-Systemdateien und der Bootsektor auf der     "_t),
    At(2, 11, kYellow, "        Notstartdiskette im Diskettenlaufwerk A: gesichert.            "_t),
    At(2, 12, kYellow, "    Diese Sicherung startet auch nach der WINDOWS 95 installation.     "_t),
    At(2, 13, kWhite, "   Löschen Sie nie eine dieser Systemdateien in A:\\ oder A:\\SYSTEME.   "_t),
};
inline constexpr ScreenEntry kPathSearch[] = {
    Background(kRed),
    At(2, 11, kLightGreen, "Nun werden noch alle neuen Konfigurations,- und INI-Dateien bearbeitet."_t),
    At(2, 12, kLightGreen, "      Diese Dateien müssen noch die neuen Pfadeinträge bekommen.       "_t),
    At(2, 13, kWhite, "    Löschen Sie nie eine Datei im Verzeichnis C:\\ oder C:\\SYSTEME..    "_t),
};
// The tree copy's: C:\DOS at files 8 and 80, C:\WINDOWS at 1 and 80, C:\WINDOWS\SYSTEM at 1
// and 60.
inline constexpr Explanation kDosText8 = {
    Background(kRed),
    At(2, 9, kLightGreen, "  Beobachten Sie bitte den Bildschirm und unterbrechen Sie nicht das   "_t),
    At(2, 10, kLightGreen, "     Programm, denn die Datensicherung wird einige Minuten dauern.     "_t),
    At(2, 11, kLightGreen, "   Ihre originalen Verzeichnisse und Dateien bleiben unverändert..!    "_t),
    At(2, 12, kLightGreen, "            Die Zweiweltinstallation wird dabei erklärt.               "_t),
    At(2, 13, kLightCyan, "       Ein vorzeitiger Abbruch gefährdet die Datensicherheit...        "_t),
};
inline constexpr Explanation kDosText80 = {
    Background(kRed),
    At(2, 9, kLightGreen, "   Die alten MS-DOS-Dateien werden in ein neues Verzeichnis kopiert.   "_t),
    At(2, 10, kLightGreen, "     In diesem neuen Verzeichnis erkennt dann WINDOWS 95 das alte      "_t),
    At(2, 11, kLightGreen, " Betriebssystem und lässt so die originalen Verzeichnisse unverändert. "_t),
    At(2, 12, kLightGreen, "      Nach diesem Prinzip werden nun alle Systemdateien gesichert.     "_t),
    At(2, 13, kLightCyan, "   DATENREPARATUR ODER DEINSTALLATION ERLEDIGT DIE NOTSTARTDISKETTE.   "_t),
};
inline constexpr Explanation kWindowsText1 = {
    Background(kRed),
    At(2, 9, kLightGreen, "   Nach den MS-DOS-Dateien wird für das alte Windows ein Verzeichnis   "_t),
    At(2, 10, kLightGreen, "     WIN-95 angelegt und auch alle nötigen Dateien hineinkopiert.      "_t),
    At(2, 11, kLightGreen, "    Das Update von WINDOWS 95 erkennt das neue System und wird auch    "_t),
    At(2, 12, kLightGreen, "        wieder die originalen Verzeichnisse unbehelligt lassen.        "_t),
    At(2, 13, kLightGreen, "  Dafür wird EINBAUEN auch veränderte Konfigurationsdateien erzeugen.  "_t),
};
inline constexpr Explanation kWindowsText80 = {
    Background(kRed),
    At(2, 9, kLightGreen, " Nun ist das Programm schon bei Windows und erstellt die Verzeichnisse "_t),
    At(2, 10, kLightGreen, "         WIN-95 und WIN-95\\SYSTEM mit allen enthaltenen Daten.         "_t),
    At(2, 11, kYellow, "    Nach Ende diese Datensicherung und Installation muss Ihr PC neu    "_t),
    At(2, 12, kYellow, "  gestartet werden, denn erst dann wird die neue Datenstruktur aktiv.  "_t),
    At(2, 13, kYellow, "       Danach starten Sie Ihr Windows und installieren WINDOWS 95.     "_t),
};
inline constexpr Explanation kSystemText1 = {
    Background(kRed),
    At(2, 9, kLightGreen, "      Nun ist die Datensicherung schon beim nächsten Verzeichnis.      "_t),
    At(2, 10, kYellow, "  Alle wichtigen Systemdateien befinden sich im Vereichnis C:\\ und im  "_t),
    At(2, 11, kYellow, "  Verzeichnis C:\\SYSTEME. Löschen sie dort keine Datei, denn da würde  "_t),
    At(2, 12, kYellow, "          eine kompette Neuinstallation Ihres PC notwendig.            "_t),
    At(2, 13, kYellow, " Die neuen Zwil-Systemdateien sind: DOS-0. W95-0. BOOT-DOS.. BOOT-W95.."_t),
};
inline constexpr Explanation kSystemText60 = {
    Background(kRed),
    At(2, 9, kLightGreen, "       Nun ist die Datensicherung und Installation fast beendet.       "_t),
    At(2, 10, kYellow, "   Erst wenn Sie WINDOWS 95 und ZWEIWELT komplett installiert haben,   "_t),
    At(2, 11, kYellow, "    können Sie bei jedem Neustart Ihres PC in einem neuen Menü das     "_t),
    At(2, 12, kYellow, " System wählen, oder die Datei ZWEIWELT auch als Starthilfe aufrufen.. "_t),
    At(2, 13, kWhite, "Löschen Sie nie eine der wichtigen Systemdateien in C:\\ oder C:\\SYSTEME"_t),
};

}  // namespace zw::explanatory_texts
