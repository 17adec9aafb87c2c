#include "tools/pcsim/diskette_cycle.h"

namespace pcsim {

std::string NextDisketteIn(const std::vector<std::string>& shelf, const std::string& lastOut) {
    if (lastOut.empty() || lastOut == "EMPTY") return shelf.empty() ? "EMPTY" : shelf.front();
    for (const std::string& name : shelf)
        if (name > lastOut) return name;
    return "EMPTY";
}

}  // namespace pcsim
