// Find first / find next on the simulated PC: the MS-DOS attribute-mask rules, 8.3
// wildcards, "." and "..", the volume label, and the search state kept in the Dta.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sim/pc.h"

namespace {

using namespace zw;

struct SimSearch : ::testing::Test {
    sim::Pc pc;

    void SetUp() override {
        pc.HostSetVolumeLabel('C', "FESTPLATTE");
        pc.HostWriteFile("C:\\NORMAL.TXT", "n");
        pc.HostWriteFile("C:\\HIDDEN.SYS", "h", kAttrHidden | kAttrArchive);
        pc.HostWriteFile("C:\\SYSTEM.SYS", "s", kAttrSystem | kAttrArchive);
        pc.HostWriteFile("C:\\RO.TXT", "r", kAttrReadOnly);
        pc.HostMkdir("C:\\SUB");
        pc.HostWriteFile("C:\\NOEXT", "e", 0);
        pc.HostWriteFile("C:\\SUB\\IN.TXT", "i");
    }

    std::string Search(const char* pattern, uint8_t mask) {
        std::string names;
        Dta dta{};
        for (DosResult r = pc.FindFirst(pattern, mask, dta); r.ok(); r = pc.FindNext(dta))
            names += std::string(names.empty() ? "" : " ") + dta.name;
        return names;
    }
};

// MS-DOS (int 21h/4Eh): files whose hidden, system and directory bits are all within the
// mask are returned, so normal, read-only and archive files always are; the volume label
// only when the mask has 08h, and a mask of exactly 08h returns the label alone.
TEST_F(SimSearch, AttributeMaskRules) {
    struct Case {
        uint8_t mask;
        const char* names;
    } cases[] = {
        {0x00, "NORMAL.TXT RO.TXT NOEXT"},
        {0x01, "NORMAL.TXT RO.TXT NOEXT"},
        {0x02, "NORMAL.TXT HIDDEN.SYS RO.TXT NOEXT"},
        {0x04, "NORMAL.TXT SYSTEM.SYS RO.TXT NOEXT"},
        {0x10, "NORMAL.TXT RO.TXT SUB NOEXT"},
        {0x08, "FESTPLAT.TE"},
        {0x16, "NORMAL.TXT HIDDEN.SYS SYSTEM.SYS RO.TXT SUB NOEXT"},
        {0x3F, "FESTPLAT.TE NORMAL.TXT HIDDEN.SYS SYSTEM.SYS RO.TXT SUB NOEXT"},
    };
    for (const Case& c : cases) EXPECT_EQ(Search("C:\\*.*", c.mask), c.names) << int{c.mask};
}

// MS-DOS matches 8.3 fields: "*" fills its field with "?", and "?" also matches the blank
// padding, so "*" alone finds only names without an extension.
TEST_F(SimSearch, WildcardsMatchAsEightDotThree) {
    struct Case {
        const char* pattern;
        const char* names;
    } cases[] = {
        {"C:\\*", "SUB NOEXT"},
        {"C:\\*.TXT", "NORMAL.TXT RO.TXT"},
        {"C:\\?????.TXT", "RO.TXT"},
        {"C:\\N*", "NOEXT"},
        {"C:\\N*.*", "NORMAL.TXT NOEXT"},
        {"C:\\normal.txt", "NORMAL.TXT"},
        {"C:\\*.S?S", "HIDDEN.SYS SYSTEM.SYS"},
        {"C:\\SUB\\*.*", ". .. IN.TXT"},
        {"C:\\SUB\\..\\RO.*", "RO.TXT"},
    };
    for (const Case& c : cases) EXPECT_EQ(Search(c.pattern, 0x16), c.names) << c.pattern;
}

TEST_F(SimSearch, DotEntriesOnlyInSubdirectoriesAndOnlyWithDirectoryBit) {
    EXPECT_EQ(Search("C:\\SUB\\*.*", 0x10), ". .. IN.TXT");
    EXPECT_EQ(Search("C:\\SUB\\*.*", 0x00), "IN.TXT");
    Dta dta{};
    ASSERT_TRUE(pc.FindFirst("C:\\SUB\\*.*", 0x10, dta).ok());
    EXPECT_EQ(dta.attribute, kAttrDirectory);
}

// MS-DOS (int 21h/4Eh): a path its translation refuses is error 3 (a missing drive, a
// backslash after the last name, a bad name), no match is 18. A directory's own name
// without a pattern finds that directory's entry, when the mask has 10h.
TEST_F(SimSearch, ErrorsAndResultFields) {
    Dta dta{};
    EXPECT_EQ(pc.FindFirst("C:\\NONE\\*.*", 0, dta).error(), kErrPathNotFound);
    EXPECT_EQ(pc.FindFirst("C:\\*.XYZ", 0, dta).error(), kErrNoMoreFiles);
    EXPECT_EQ(pc.FindFirst("B:\\*.*", 0, dta).error(), kErrPathNotFound);
    EXPECT_EQ(pc.FindFirst("C:\\SUB\\", 0x10, dta).error(), kErrPathNotFound);
    EXPECT_EQ(pc.FindFirst("C:", 0x10, dta).error(), kErrPathNotFound);
    EXPECT_EQ(pc.FindFirst("C:\\A+B", 0, dta).error(), kErrPathNotFound);
    EXPECT_EQ(pc.FindFirst("C:\\SUB", 0x00, dta).error(), kErrNoMoreFiles);
    ASSERT_TRUE(pc.FindFirst("C:\\SUB", 0x10, dta).ok());
    EXPECT_STREQ(dta.name, "SUB");
    EXPECT_EQ(dta.attribute, kAttrDirectory);
    ASSERT_TRUE(pc.FindFirst("C:\\HIDDEN.SYS", 63, dta).ok());
    EXPECT_EQ(dta.attribute, kAttrHidden | kAttrArchive);
    EXPECT_EQ(dta.size, 1u);
    EXPECT_EQ(pc.FindNext(dta).error(), kErrNoMoreFiles);
    // MS-DOS finds a character device by its name, with attribute 40h.
    ASSERT_TRUE(pc.FindFirst("C:\\NUL", 0, dta).ok());
    EXPECT_EQ(dta.attribute, 0x40);
}

// The search state is in the Dta's reserved bytes: a copy of the Dta continues the search
// where the copy was taken, and entries deleted meanwhile are skipped.
TEST_F(SimSearch, FindNextStateLivesInTheDta) {
    Dta dta{};
    ASSERT_TRUE(pc.FindFirst("C:\\*.*", 0, dta).ok());
    EXPECT_STREQ(dta.name, "NORMAL.TXT");
    Dta copy = dta;
    ASSERT_TRUE(pc.FindNext(dta).ok());
    EXPECT_STREQ(dta.name, "RO.TXT");
    ASSERT_TRUE(pc.FindNext(copy).ok());
    EXPECT_STREQ(copy.name, "RO.TXT");
    ASSERT_TRUE(pc.SetAttributes("C:\\NOEXT", kAttrArchive).ok());
    ASSERT_TRUE(pc.DeleteFile("C:\\NOEXT").ok());
    EXPECT_EQ(pc.FindNext(dta).error(), kErrNoMoreFiles);
}

// MS-DOS writes a file's size into its directory entry when the file is created and when a
// handle that wrote to it is closed; a search in between shows the entry's size.
TEST_F(SimSearch, SizeIsTheDirectoryEntrysUntilClose) {
    const uint16_t h = pc.CreateFile("C:\\NEU.TXT", 0).ax;
    ASSERT_EQ(pc.WriteFile(h, "abc", 3).ax, 3);
    Dta dta{};
    ASSERT_TRUE(pc.FindFirst("C:\\NEU.TXT", 0, dta).ok());
    EXPECT_EQ(dta.size, 0u);
    ASSERT_TRUE(pc.CloseFile(h).ok());
    ASSERT_TRUE(pc.FindFirst("C:\\NEU.TXT", 0, dta).ok());
    EXPECT_EQ(dta.size, 3u);
}

// A new entry takes the slot a deleted one left, as in a FAT directory.
TEST_F(SimSearch, NewEntryTakesTheFreedSlot) {
    ASSERT_TRUE(pc.DeleteFile("C:\\NORMAL.TXT").ok());
    const DosResult h = pc.CreateFile("C:\\NEU.TXT", 0);
    ASSERT_TRUE(h.ok());
    EXPECT_EQ(Search("C:\\*.*", 0), "NEU.TXT RO.TXT NOEXT");
}

}  // namespace
