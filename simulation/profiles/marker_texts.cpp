/*
 * Composes the expected marker texts as CP437 strings. The two suffix-dependent functions go
 * through Marker, which sets a directory and the line LevelLine picks into a fixed six-line frame;
 * the others return fixed texts. No state is kept, so calls may come in any order.
 */
#include "simulation/profiles/marker_texts.h"

#include "platform/sim/run.h"

namespace sim {

namespace {

std::string Cp437(const std::string& utf8) {
    std::string cp437;
    Utf8ToCp437(utf8, cp437);
    return cp437;
}

// The level line of each suffix, as the marker's sixth line.
std::string_view LevelLine(std::string_view suffix) {
    // The views point to string literals and stay valid. Suffixes are matched exactly; whatever
    // matches none of these, DDD included, gets the last line, for drive D:.
    if (suffix == "001") return " DER DATENSICHERUNGSBESTAND : A: = NUR BOOTFÄHIG         Noch 2 Aufrufe !";
    if (suffix == "002") return " DER DATENSICHERUNGSBESTAND : A: = BOOTFÄHIG + MS-DOS.   Noch 1 Aufruf !!";
    if (suffix == "003") return " DER KOMPETTE DATENBESTAND  : A: = BOOTFÄHIG + C:\\MS-DOS + C:\\WINDOWS 95.";
    if (suffix == "DAT") return " > DIESE ZWOEIWELT-KENNDATEI IST DIE WICHTIGE INSTALLATIONSSTARTKENNUNG <";
    if (suffix == "CCC") return " > DIESE ZWOEIWELT-KENNDATEI IST FÜR  -> WINDOWS 95 IST AUF LAUFWERK C: <";
    return " > DIESE ZWOEIWELT-KENNDATEI IST FÜR  -> WINDOWS 95 IST AUF LAUFWERK D: <";
}

// Six lines in CP437; directory is what the third line names.
std::string Marker(std::string_view directory, std::string_view suffix) {
    // Lines two and five hold a single blank, not nothing, and the last line ends with CR LF too.
    const std::string utf8 = std::string("     DIESE DATEI IST DIE KENNDATEI FÜR DIE ZWEIWELT-NOTSTARTDISKETTE.\r\n \r\n") +
                             "         Wenn diese Datei hier, im Verzeichnis " + std::string(directory) +
                             " steht,\r\n"
                             "       erkennt ZWEIWELT das System der angelegten Notstartdiskette.\r\n \r\n" +
                             std::string(LevelLine(suffix)) + "\r\n";
    return Cp437(utf8);
}

}  // namespace

std::string FirstRunMarker(std::string_view suffix) { return Marker("C:\\SYSTEME", suffix); }

// The # is literal text and is not replaced by a drive letter.
std::string InstallerMarker(std::string_view suffix) { return Marker("#:\\SYSTEME", suffix); }

std::string ReserveMarker() {
    return Cp437("      DIESE ZWEIWETT-RESERVE-KENNDATEI BITTE NICHT LÖSCHEN.\r\n \r\n"
                 "  Wenn diese Datei fehlt können schwere Systemfehler entstehen.\r\n");
}

std::string BootCounterMarker() {
    return Cp437("     DIESE DATEI IST DIE KENNDATEI FÜR ANZAHL DER ERSTEN WINDOWS-95 STARTS.\r\n");
}

// Pure ASCII, the same bytes in UTF-8 and CP437, so it needs no conversion.
std::string TestDosMarker() {
    return " DIESE DATEI ZEIGT AN, DAS 5 WINDOWS-95-SYSTEMDATEIEN GESICHERT SIND.\r\n";
}

}  // namespace sim
