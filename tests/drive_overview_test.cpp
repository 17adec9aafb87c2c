// The drive overview's table: which drives get a row, and how sizes and shares are written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sim/pc.h"
#include "platform/sim/run.h"
#include "switcher/drive_overview.h"
#include "tests/screen_probe.h"

namespace {

using Kind = sim::Outcome::Kind;

struct Drive {
    char letter;
    uint32_t totalBytes;
    uint16_t sectorsPerCluster;
    uint32_t freeBytes;
};

// The table's rows (C: is the PC's own 200 MB disk with 150 MB free) from the header on, frame to frame (columns 9 to 71).
std::vector<std::string> TableRows(const std::vector<Drive>& drives, char cdFirst, uint8_t cdCount,
                                   Kind* kind = nullptr, const char* keys = "SPACE") {
    sim::Pc pc;
    for (const Drive& d : drives) {
        pc.AddDrive(d.letter, {d.totalBytes, d.sectorsPerCluster, 512}, d.freeBytes);
    }
    pc.settings().cdromFirst = cdFirst;
    pc.settings().cdromCount = cdCount;
    sim::RunOptions options;
    EXPECT_TRUE(sim::ParseKeys(keys, options.keys));
    const sim::Outcome out =
        sim::RunProgram(pc, [](zw::Machine& m) { zw::Switcher s(m); zw::ShowDriveOverview(s); }, options);
    if (kind) *kind = out.kind;
    std::vector<std::string> rows;
    for (int row = 8; row <= 23 && probe::Char(pc, 9, row) != 200; ++row)
        rows.push_back(probe::Text(pc, 9, row, 63));
    return rows;
}

const std::string kHeader = "║ Laufwerk:  Name:  Gesamtspeicher:  genutzt:   noch freie MB ║";
const std::string kSeparator = "╠═════════════════════════════════════════════════════════════╣";
const std::string kFloppy = "║ Diskette   A: B:    -,--- MByte       - %       Kein Test.  ║";

// Hard disks have more than two sectors per cluster, a RAM drive two; the list stops at the
// first drive MS-DOS does not report (no drive, or a CD-ROM drive, which has no medium for
// the free-space call); the CD-ROM rows show the first and the last CD-ROM letter.
TEST(DriveOverview, RowsByDriveKind) {
    const std::string diskC = "║ Festplatte  C:    199,983 MByte      25 %     150, 11 MByte ║";
    const std::string diskD = "║ Festplatte  D:    527, 56 MByte     100 %       0,  0 MByte ║";
    const std::string ramD = "║ Ramdrive    D:      4,194 MByte      50 %       2, 97 MByte ║";
    const auto cd = [](char letter) {
        return "║ CD - ROM    " + std::string(1, letter) + ":     - Nach CD. -     100 %       0,  0 MByte ║";
    };
    const Drive d527{'D', 527'058'944, 16, 0};
    struct Case {
        const char* what;
        std::vector<Drive> drives;
        char cdFirst;
        uint8_t cdCount;
        std::vector<std::string> rows;  // after the floppy row
    };
    const Case cases[] = {
        {"C: only", {}, 0, 0, {diskC}},
        {"two disks and a CD-ROM drive", {d527}, 'E', 1, {diskC, diskD, kSeparator, cd('E')}},
        {"one sector per cluster is left out", {{'D', 4'000'000, 1, 0}, {'E', 527'058'944, 16, 0}},
         0, 0, {diskC, "║ Festplatte  E:    527, 56 MByte     100 %       0,  0 MByte ║"}},
        {"RAM drive", {{'D', 4'194'304, 2, 2'097'152}}, 0, 0, {diskC, kSeparator, ramD}},
        {"a drive without medium ends the list", {{'F', 527'058'944, 16, 0}}, 'D', 2,
         {diskC, kSeparator, cd('D'), cd('E')}},
        {"three CD-ROM drives show the first and the last", {d527}, 'E', 3,
         {diskC, diskD, kSeparator, cd('E'), cd('G')}},
    };
    for (const Case& c : cases) {
        Kind kind{};
        std::vector<std::string> expected = {kHeader, kSeparator, kFloppy};
        expected.insert(expected.end(), c.rows.begin(), c.rows.end());
        EXPECT_EQ(TableRows(c.drives, c.cdFirst, c.cdCount, &kind), expected) << c.what;
        EXPECT_EQ(kind, Kind::Exited) << c.what;
    }
}

// The frame, its shadows, the key line; only the space bar returns.
TEST(DriveOverview, FrameShadowAndKey) {
    sim::Pc pc;
    sim::RunOptions options;
    ASSERT_TRUE(sim::ParseKeys("ESC ENTER", options.keys));
    const sim::Outcome out =
        sim::RunProgram(pc, [](zw::Machine& m) { zw::Switcher s(m); zw::ShowDriveOverview(s); }, options);
    EXPECT_EQ(out.kind, Kind::KeysRanOut);
    EXPECT_EQ(probe::Text(pc, 9, 7, 63), "╔═════════════════════════════════════════════════════════════╗");
    EXPECT_EQ(probe::Text(pc, 9, 12, 63), "╚═════════════════════════════════════════════════════════════╝");
    EXPECT_EQ(probe::Attr(pc, 9, 8), 0x4F);
    EXPECT_EQ(probe::Text(pc, 72, 8, 2), "██");
    EXPECT_EQ(probe::Attr(pc, 72, 8), 0x40);
    EXPECT_NE(probe::Text(pc, 72, 7, 2), "██") << "the top border has no shadow";
    EXPECT_EQ(probe::Text(pc, 11, 13, 63), std::string(63, ' '));
    EXPECT_EQ(probe::Attr(pc, 11, 13), 0x00);
    EXPECT_NE(probe::Attr(pc, 10, 13), 0x00) << "the shadow row starts two columns in";
    EXPECT_EQ(probe::Text(pc, 27, 24, 26), " LEERTASTE = ZUM BOOTMENÜ ");
    EXPECT_EQ(probe::Attr(pc, 27, 24), 0x3F);
    EXPECT_EQ(pc.CursorShape(), 0x0900);
}

}  // namespace
