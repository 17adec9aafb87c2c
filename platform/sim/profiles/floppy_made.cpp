// Written by hand from what the pre-installer stages and what the floppy builder writes, so
// the programs' own results can be compared against it, never made by running them.
#include "platform/sim/profiles/floppy_made.h"

#include <initializer_list>
#include <string>

#include "common/disk/catalogue.h"
#include "platform/sim/profiles/help_text.h"
#include "platform/sim/profiles/profile_files.h"
#include "platform/sim/profiles/rescue_floppy.h"
#include "platform/sim/sim_state.h"

namespace sim {

using namespace zw;

namespace {

constexpr uint8_t kMarker = kAttrReadOnly | kAttrArchive;

std::string Lines(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* line : lines) text += std::string(line) + "\r\n";
    return text;
}

// The floppy builder's marker: its third line names C:\SYSTEME; CP437 bytes.
std::string FirstRunMarker(const char* levelLine) {
    return Lines({"     DIESE DATEI IST DIE KENNDATEI F\x9AR DIE ZWEIWELT-NOTSTARTDISKETTE.", " ",
                  "         Wenn diese Datei hier, im Verzeichnis C:\\SYSTEME steht,",
                  "       erkennt ZWEIWELT das System der angelegten Notstartdiskette.", " ",
                  levelLine});
}

void WriteMarkers(Pc& pc, const std::string& directory) {
    pc.HostWriteFile(directory + "\\NOTKENN.001",
                     FirstRunMarker(" DER DATENSICHERUNGSBESTAND : A: = NUR BOOTF\x8EHIG         Noch 2 Aufrufe !"),
                     kMarker);
    pc.HostWriteFile(directory + "\\NOTKENN.DAT",
                     FirstRunMarker(" > DIESE ZWOEIWELT-KENNDATEI IST DIE WICHTIGE INSTALLATIONSSTARTKENNUNG <"),
                     kMarker);
}

void Stage(Pc& pc, const std::string& systeme) {
    pc.HostWriteFile(systeme + "\\ERSTLAUF.EXE", SyntheticBytes("ERSTLAUF.EXE"));
    pc.HostWriteFile(systeme + "\\EINBAUEN.EXE", SyntheticBytes("EINBAUEN.EXE"));
    pc.HostWriteFile(systeme + "\\LESEN.EXE", SyntheticBytes("LESEN.EXE"));
    pc.HostWriteFile(systeme + "\\REPARIER.DAT", SyntheticProgram("REPARIER.DAT"));
    pc.HostWriteFile(systeme + "\\ZWEIWELT.DAT", SyntheticProgram("ZWEIWELT.DAT"));
    pc.HostWriteFile(systeme + "\\VORWORT.TXT", SyntheticBytes("VORWORT.TXT"));
    pc.HostWriteFile(systeme + "\\RATGEBER.TXT", HelpText());
    pc.HostWriteFile(systeme + "\\INSTALL.BAT",
                     Lines({"@ECHO OFF", "IF NOT EXIST C:\\SYSTEME\\NOTKENN.DAT ERSTLAUF D D",
                            "IF ERRORLEVEL 107 GOTO OK", "IF ERRORLEVEL 106 GOTO ENDE",
                            "IF ERRORLEVEL 105 GOTO OK", "GOTO OK", ":OK", "EINBAUEN D D", ":ENDE",
                            "CLS"}));
}

}  // namespace

void MakeFloppyMade(Pc& pc) {
    const std::string systeme(kDirSystemeC.data(), kDirSystemeC.size());
    Stage(pc, systeme);

    // The floppy first, then the start files set aside and the substitutes in their place.
    pc.PutDisketteIn(kNewDisketteName);
    WriteFirstRunFloppy(pc);
    pc.HostWriteFile("C:\\CONFIG.ZWO", *pc.HostReadFile("C:\\CONFIG.SYS"), *pc.HostAttributes("C:\\CONFIG.SYS"));
    pc.HostWriteFile("C:\\AUTOEXEC.ZWO", *pc.HostReadFile("C:\\AUTOEXEC.BAT"),
                     *pc.HostAttributes("C:\\AUTOEXEC.BAT"));
    pc.HostWriteFile("C:\\CONFIG.SYS",
                     Lines({"BREAK=ON", "BUFFERS=30", "FILES=30", "LASTDRIVE=K",
                            "COUNTRY=49,,C:\\DOS\\COUNTRY.SYS", "SHELL=C:\\DOS\\COMMAND.COM /P /E:512"}));
    pc.HostWriteFile("C:\\AUTOEXEC.BAT",
                     Lines({"@ECHO OFF", "SET COMSPEC=C:\\DOS\\COMMAND.COM", "VERIFY OFF",
                            "PATH C:;C:\\DOS;C:\\WINDOWS;C:\\SYSTEME", "PROMPT $p$g",
                            "KEYB GR,,C:\\DOS\\KEYBOARD.SYS", "C:", "CD\\", "CD SYSTEME",
                            "EINBAUEN D D"}));

    WriteMarkers(pc, systeme);
    WriteMarkers(pc, "A:\\SYSTEME");
    pc.state().SortDirectories();
    pc.TakeDisketteOut("RESCUE");
}

}  // namespace sim
