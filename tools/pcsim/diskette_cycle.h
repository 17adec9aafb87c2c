// Which diskette play's Ctrl-E puts into an empty drive A:: it goes round the shelf in name
// order with a new, empty diskette after the last name, starting after the one taken out
// last. So Ctrl-E twice swaps the diskette in A: for the next one, and an empty one can be
// had whatever the shelf holds.
#pragma once

#include <string>
#include <vector>

namespace pcsim {

// shelf: the shelf's names in order; lastOut: the name the last diskette went out under, "EMPTY"
// when it had come in new, "" when none went out yet. Returns a shelf name or "EMPTY".
std::string NextDisketteIn(const std::vector<std::string>& shelf, const std::string& lastOut);

}  // namespace pcsim
