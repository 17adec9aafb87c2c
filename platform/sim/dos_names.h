// MS-DOS 8.3 names: upper-casing with the code-page-437 case table, validity of created
// names, the 11-byte directory form and the wildcard match of find first/next.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sim {

// Name and extension, blank-padded, as a directory entry holds them.
using FcbName = std::array<char, 11>;

uint8_t DosUpper(uint8_t c);

// A path component in 11-byte form. MS-DOS cuts an over-long name or extension to 8 and 3
// characters; a character MS-DOS refuses in names (space, control codes, . " / \ [ ] : | < >
// + = ; , and the wildcards unless allowed) makes it invalid. "*" fills the rest of its part
// with "?".
std::optional<FcbName> ToFcbName(std::string_view component, bool allowWildcards);

// "NAME.EXT", or "NAME" without an extension.
std::string FromFcbName(const FcbName& name);

// The canonical form of a component ("readme.txt" -> "README.TXT"), nullopt if invalid.
std::optional<std::string> CanonicalName(std::string_view component);

// The same, but nullopt for a name MS-DOS would have to cut ("CONFIG.SYSTEM"): for names
// that must mean exactly one file, as the host side and the PC folder give them.
std::optional<std::string> WholeName(std::string_view component);

// Whether every name of a full path ("C:\\SYSTEME\\W1") is a whole name as above.
bool IsWholeDosPath(std::string_view dosPath);

// The match find first/next does: "?" matches any character, the blank padding too.
bool FcbMatches(const FcbName& pattern, const FcbName& name);

}  // namespace sim
