// The marker files as the floppy builder, the main installer and the switcher write them,
// written out here by hand so that the programs' own markers can be compared against them.
#pragma once

#include <string>
#include <string_view>

namespace sim {

// The floppy builder's: its third line names C:\SYSTEME; suffix 001 or DAT.
std::string FirstRunMarker(std::string_view suffix);
// The main installer's and the switcher's: "#:\SYSTEME" in the third line; suffix 002, CCC
// or DDD (the installer), 003 (the switcher, in C:\ and C:\SYSTEME alike).
std::string InstallerMarker(std::string_view suffix);
// The three lines standing in for a missing optional boot file.
std::string ReserveMarker();
// The boot counter W1 to W4 and TEST-DOS.DOS (Windows 95 kept the five MS-DOS files).
std::string BootCounterMarker();
std::string TestDosMarker();

}  // namespace sim
