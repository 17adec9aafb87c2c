#include "platform/sim/profiles/marker_texts.h"

#include "platform/sim/run.h"

namespace sim {

namespace {

// The level line of each suffix, as the marker's sixth line.
std::string_view LevelLine(std::string_view suffix) {
    if (suffix == "001") return " DER DATENSICHERUNGSBESTAND : A: = NUR BOOTFÄHIG         Noch 2 Aufrufe !";
    if (suffix == "002") return " DER DATENSICHERUNGSBESTAND : A: = BOOTFÄHIG + MS-DOS.   Noch 1 Aufruf !!";
    if (suffix == "DAT") return " > DIESE ZWOEIWELT-KENNDATEI IST DIE WICHTIGE INSTALLATIONSSTARTKENNUNG <";
    if (suffix == "CCC") return " > DIESE ZWOEIWELT-KENNDATEI IST FÜR  -> WINDOWS 95 IST AUF LAUFWERK C: <";
    return " > DIESE ZWOEIWELT-KENNDATEI IST FÜR  -> WINDOWS 95 IST AUF LAUFWERK D: <";
}

// Six lines in CP437; directory is what the third line names.
std::string Marker(std::string_view directory, std::string_view suffix) {
    const std::string utf8 = std::string("     DIESE DATEI IST DIE KENNDATEI FÜR DIE ZWEIWELT-NOTSTARTDISKETTE.\r\n \r\n") +
                             "         Wenn diese Datei hier, im Verzeichnis " + std::string(directory) +
                             " steht,\r\n"
                             "       erkennt ZWEIWELT das System der angelegten Notstartdiskette.\r\n \r\n" +
                             std::string(LevelLine(suffix)) + "\r\n";
    std::string cp437;
    Utf8ToCp437(utf8, cp437);
    return cp437;
}

}  // namespace

std::string FirstRunMarker(std::string_view suffix) { return Marker("C:\\SYSTEME", suffix); }

std::string InstallerMarker(std::string_view suffix) { return Marker("#:\\SYSTEME", suffix); }

}  // namespace sim
