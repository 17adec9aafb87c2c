// The explanatory texts of the tree copy, byte for byte as the screens show them.
#include "installer/explanatory_texts.h"

namespace zw {

const Explanation kDosText8 = {9, 5, {
    {10, "  Beobachten Sie bitte den Bildschirm und unterbrechen Sie nicht das   "_t},
    {10, "     Programm, denn die Datensicherung wird einige Minuten dauern.     "_t},
    {10, "   Ihre originalen Verzeichnisse und Dateien bleiben unverändert..!    "_t},
    {10, "            Die Zweiweltinstallation wird dabei erklärt.               "_t},
    {11, "       Ein vorzeitiger Abbruch gefährdet die Datensicherheit...        "_t},
}};

const Explanation kDosText80 = {9, 5, {
    {10, "   Die alten MS-DOS-Dateien werden in ein neues Verzeichnis kopiert.   "_t},
    {10, "     In diesem neuen Verzeichnis erkennt dann WINDOWS 95 das alte      "_t},
    {10, " Betriebssystem und lässt so die originalen Verzeichnisse unverändert. "_t},
    {10, "      Nach diesem Prinzip werden nun alle Systemdateien gesichert.     "_t},
    {11, "   DATENREPARATUR ODER DEINSTALLATION ERLEDIGT DIE NOTSTARTDISKETTE.   "_t},
}};

const Explanation kWindowsText1 = {9, 5, {
    {10, "   Nach den MS-DOS-Dateien wird für das alte Windows ein Verzeichnis   "_t},
    {10, "     WIN-95 angelegt und auch alle nötigen Dateien hineinkopiert.      "_t},
    {10, "    Das Update von WINDOWS 95 erkennt das neue System und wird auch    "_t},
    {10, "        wieder die originalen Verzeichnisse unbehelligt lassen.        "_t},
    {10, "  Dafür wird EINBAUEN auch veränderte Konfigurationsdateien erzeugen.  "_t},
}};

const Explanation kWindowsText80 = {9, 5, {
    {10, " Nun ist das Programm schon bei Windows und erstellt die Verzeichnisse "_t},
    {10, "         WIN-95 und WIN-95\\SYSTEM mit allen enthaltenen Daten.         "_t},
    {14, "    Nach Ende diese Datensicherung und Installation muss Ihr PC neu    "_t},
    {14, "  gestartet werden, denn erst dann wird die neue Datenstruktur aktiv.  "_t},
    {14, "       Danach starten Sie Ihr Windows und installieren WINDOWS 95.     "_t},
}};

const Explanation kSystemText1 = {9, 5, {
    {10, "      Nun ist die Datensicherung schon beim nächsten Verzeichnis.      "_t},
    {14, "  Alle wichtigen Systemdateien befinden sich im Vereichnis C:\\ und im  "_t},
    {14, "  Verzeichnis C:\\SYSTEME. Löschen sie dort keine Datei, denn da würde  "_t},
    {14, "          eine kompette Neuinstallation Ihres PC notwendig.            "_t},
    {14, " Die neuen Zwil-Systemdateien sind: DOS-0. W95-0. BOOT-DOS.. BOOT-W95.."_t},
}};

const Explanation kSystemText60 = {9, 5, {
    {10, "       Nun ist die Datensicherung und Installation fast beendet.       "_t},
    {14, "   Erst wenn Sie WINDOWS 95 und ZWEIWELT komplett installiert haben,   "_t},
    {14, "    können Sie bei jedem Neustart Ihres PC in einem neuen Menü das     "_t},
    {14, " System wählen, oder die Datei ZWEIWELT auch als Starthilfe aufrufen.. "_t},
    {15, "Löschen Sie nie eine der wichtigen Systemdateien in C:\\ oder C:\\SYSTEME"_t},
}};

}  // namespace zw
