// play's Ctrl-E with drive A: empty: round the shelf by name, a new empty diskette after the
// last name, from the one taken out last; so the medium can be swapped for an empty one.
#include <gtest/gtest.h>

#include "tools/pcsim/diskette_cycle.h"

namespace {

TEST(DisketteCycle, CtrlEGoesRoundTheShelf) {
    struct Case {
        const char* what;
        std::vector<std::string> shelf;
        const char* lastOut;
        const char* in;
    };
    const Case cases[] = {
        {"nothing on the shelf", {}, "", "EMPTY"},
        {"the first by name before any went out", {"MEDIUM", "RESCUE"}, "", "MEDIUM"},
        {"the medium out: an empty one, not the medium again", {"MEDIUM"}, "MEDIUM", "EMPTY"},
        {"the next name after the one out", {"MEDIUM", "RESCUE"}, "MEDIUM", "RESCUE"},
        {"a new one out: round to the first", {"DISK1", "MEDIUM"}, "EMPTY", "DISK1"},
        {"the last name out: an empty one", {"DISK1", "MEDIUM"}, "MEDIUM", "EMPTY"},
    };
    for (const Case& c : cases) EXPECT_EQ(pcsim::NextDisketteIn(c.shelf, c.lastOut), c.in) << c.what;
}

}  // namespace
