// The marker files NOTKENN.xxx as the floppy builder and the main installer write them,
// written out here by hand so that the programs' own markers can be compared against them.
#pragma once

#include <string>
#include <string_view>

namespace sim {

// The floppy builder's: its third line names C:\SYSTEME; suffix 001 or DAT.
std::string FirstRunMarker(std::string_view suffix);
// The main installer's: "#:\SYSTEME" in the third line; suffix 002, CCC or DDD.
std::string InstallerMarker(std::string_view suffix);

}  // namespace sim
