// The environment checks: the disk cache, the DoubleSpace line in CONFIG.SYS and the video
// adapter text; the switcher's DoubleSpace stop.
#include <gtest/gtest.h>

#include <string>

#include "common/dblspace_line.h"
#include "common/disk_cache.h"
#include "common/video_adapter.h"
#include "platform/sim/pc.h"
#include "simulation/profiles/profiles.h"
#include "platform/sim/run.h"
#include "switcher/zweiwelt.h"
#include "tests/screen_probe.h"

namespace {

using namespace zw;

TEST(FindDblspaceLine, ExactTextOnAnyLine) {
    struct Case {
        const char* what;
        std::string config;  // "" with exists false: no CONFIG.SYS
        bool exists;
        bool found;
        uint8_t line;
    };
    std::string many;
    for (int i = 1; i < 300; ++i) many += "REM\r\n";
    many += "DEVICE=C:\\DOS\\DBLSPACE.SYS\r\n";
    const Case cases[] = {
        {"no CONFIG.SYS", "", false, false, 0},
        {"REM line counts", "FILES=30\r\nREM DEVICE=C:\\DOS\\DBLSPACE.SYS /MOVE\r\n", true, true, 2},
        {"lower case", "device=c:\\dos\\dblspace.sys\r\n", true, true, 1},
        {"mixed case is not found", "DEVICE=C:\\DOS\\DblSpace.sys\r\n", true, false, 1},
        {"300th line reports 44", many, true, true, 44},
        {"after character 255 not found", std::string(256, ' ') + "DBLSPACE.SYS\r\n", true, false, 1},
        {"LF-only lines", "A\nB\nDBLSPACE.SYS\n", true, true, 3},
    };
    for (const Case& c : cases) {
        sim::Pc pc;
        if (c.exists) pc.HostWriteFile("C:\\CONFIG.SYS", c.config, 39);
        bool found = false;
        uint8_t line = 0;
        sim::RunProgram(pc, [&](Machine& m) { found = FindDblspaceLine(m, line); }, {});
        EXPECT_EQ(found, c.found) << c.what;
        if (c.exists) {
            EXPECT_EQ(line, c.line) << c.what;
            EXPECT_EQ(pc.HostAttributes("C:\\CONFIG.SYS"), 39) << c.what << ": its own attributes back";
        }
    }
}

TEST(VideoAdapterText, ByDisplayCombination) {
    struct Case {
        uint8_t bl;
        const char* text;
    };
    const Case cases[] = {{0, "keine?"}, {1, "MDA   "}, {2, "CGA   "}, {3, "???   "}, {4, "EGA   "},
                          {5, "EGa   "}, {6, "PGA   "}, {7, "SW-VGA"}, {8, "VGA   "}, {9, "???   "},
                          {10, "MCGA  "}, {12, "MCGA  "}, {13, "???   "}};
    for (const Case& c : cases) {
        sim::Pc pc;
        pc.settings().displayCombination = c.bl;
        std::string text;
        sim::RunProgram(pc, [&](Machine& m) {
            const TextView t = VideoAdapterText(m);
            text.assign(t.data(), t.size());
        }, {});
        // BL = 0 is also how the simulated PC says the query is unknown.
        EXPECT_EQ(text, c.bl == 0 ? "" : c.text) << int(c.bl);
    }
}

// The device comes first; the multiplex check passes CX = EBABh, so a loaded DBLSPACE.BIN
// (in C:\ at start) does not end the program.
TEST(DetectDiskCache, DeviceFirstThenMultiplex) {
    struct Case {
        sim::Smartdrv cache;
        bool dblspaceLoaded;
        DiskCacheResult result;
    };
    const Case cases[] = {
        {sim::Smartdrv::None, false, kNoDiskCache},
        {sim::Smartdrv::None, true, kNoDiskCache},
        {sim::Smartdrv::Multiplex, true, kDiskCacheMultiplex},
        {sim::Smartdrv::Device, false, kDiskCacheDevice},
    };
    for (const Case& c : cases) {
        sim::Pc pc;
        pc.settings().smartdrv = c.cache;
        if (c.dblspaceLoaded) pc.HostWriteFile("C:\\DBLSPACE.BIN", "ds", 39);
        DiskCacheResult result = kNoDiskCache;
        bool returned = false;
        sim::RunProgram(pc, [&](Machine& m) {
            result = DetectDiskCache(m);
            returned = true;
        }, {});
        EXPECT_TRUE(returned) << int(c.cache);
        EXPECT_EQ(result, c.result) << int(c.cache);
    }
}

TEST(SwitcherStart, DblspaceInConfigSysStops) {
    sim::Pc pc;
    ASSERT_TRUE(sim::MakeProfile("complete-dos", pc));
    const std::string config = *pc.HostReadFile("C:\\CONFIG.SYS");
    pc.HostWriteFile("C:\\CONFIG.SYS", "FILES=30\r\nREM DEVICE=C:\\DOS\\DBLSPACE.SYS\r\n" + config);
    sim::RunOptions options;
    options.tail = " ZWEIWELT";
    EXPECT_EQ(sim::RunProgram(pc, RunZweiwelt, options).kind, sim::Outcome::Kind::KeysRanOut);
    EXPECT_EQ(probe::Text(pc, 4, 8, 73),
              "        >> WARNUNG VOR DER FESTPLATTENKOMPRIMIERUNG DUBLESPACE <<        ");
    EXPECT_EQ(probe::Text(pc, 4, 10, 68),
              "   Der Eintrag DBLSPACE wurde in der CONFIG.SYS in Zeile 2 gefunden.");
    EXPECT_EQ(probe::Attr(pc, 4, 10), 0x4E);
    EXPECT_EQ(probe::Text(pc, 5, 15, 71),
              " Sie müssen leider hier abbrechen und den erkannten Fehler beseitigen.!");
    EXPECT_EQ(probe::Attr(pc, 5, 15), 0x1E);
    options.keys = {' ', 27};
    const sim::Outcome out = sim::RunProgram(pc, RunZweiwelt, options);
    EXPECT_EQ(out.kind, sim::Outcome::Kind::Exited);
    EXPECT_EQ(out.status, 101);
}

}  // namespace
