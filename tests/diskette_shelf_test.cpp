// Diskettes in and out of drive A:: the shelf kept in the PC folder, the rescue floppy of the
// installed profiles, and the key script's DISK-OUT and DISK-IN:NAME.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sim/pc.h"
#include "simulation/profiles/profiles.h"
#include "platform/sim/run.h"
#include "tools/pcsim/temp_folder.h"

namespace {

namespace fs = std::filesystem;

std::string ReadHost(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(DisketteShelf, ADisketteGoesOutAndComesBackThroughTheFolder) {
    pcsim::TempFolder temp{"zw-shelf"};
    sim::Pc pc;
    pc.PutDisketteIn("EMPTY");
    constexpr uint8_t kMarker = zw::kAttrReadOnly | zw::kAttrArchive;
    pc.HostWriteFile("A:\\SYSTEME\\NOTKENN.DAT", "marker\r\n", kMarker);
    pc.HostWriteFile("A:\\README.TXT", "text");
    pc.HostSetVolumeLabel('A', "SPARE DISK");
    pc.settings().diskette = sim::Diskette::WriteProtected;
    const uint32_t free = pc.FreeBytes('A');
    EXPECT_EQ(pc.TakeDisketteOut("SPARE"), "SPARE");
    EXPECT_EQ(pc.settings().diskette, sim::Diskette::None);
    EXPECT_FALSE(pc.HostAttributes("A:\\README.TXT"));
    pc.SaveFolder(temp.path());

    EXPECT_FALSE(fs::exists(temp.path() / "A"));
    EXPECT_EQ(ReadHost(temp.path() / "shelf" / "SPARE" / "SYSTEME" / "NOTKENN.DAT"), "marker\r\n");
    const std::string ini = ReadHost(temp.path() / "pc.ini");
    for (const char* line : {"shelf.SPARE.size=1457664\n", "shelf.SPARE.write-protected=yes\n",
                             "shelf.SPARE.label=SPARE DISK\n",
                             "shelf.SPARE.attr.\\SYSTEME\\NOTKENN.DAT=33\n"})
        EXPECT_NE(ini.find(line), std::string::npos) << line << " in\n" << ini;

    sim::Pc loaded = sim::Pc::LoadFolder(temp.path());
    EXPECT_EQ(loaded.ShelfNames(), std::vector<std::string>{"SPARE"});
    loaded.PutDisketteIn("SPARE");
    EXPECT_EQ(loaded.settings().diskette, sim::Diskette::WriteProtected);
    EXPECT_EQ(loaded.HostReadFile("A:\\README.TXT"), "text");
    EXPECT_EQ(loaded.HostAttributes("A:\\SYSTEME\\NOTKENN.DAT"), kMarker);
    EXPECT_EQ(loaded.FreeBytes('A'), free);
    EXPECT_TRUE(loaded.ShelfNames().empty());
    // Back in the drive the diskette keeps its name, in the folder too.
    loaded.SaveFolder(temp.path());
    EXPECT_FALSE(fs::exists(temp.path() / "shelf"));
    EXPECT_EQ(ReadHost(temp.path() / "A" / "README.TXT"), "text");
    sim::Pc again = sim::Pc::LoadFolder(temp.path());
    EXPECT_EQ(again.TakeDisketteOut(), "SPARE");
    // One without a name gets the first free one.
    again.PutDisketteIn("EMPTY");
    EXPECT_EQ(again.TakeDisketteOut(), "DISK1");
    EXPECT_EQ(again.ShelfNames(), (std::vector<std::string>{"DISK1", "SPARE"}));

    // A diskette whose folder was removed on the host is gone, its lines with it.
    again.SaveFolder(temp.path());
    fs::remove_all(temp.path() / "shelf" / "SPARE");
    std::vector<std::string> warnings;
    EXPECT_EQ(sim::Pc::LoadFolder(temp.path(), &warnings).ShelfNames(),
              std::vector<std::string>{"DISK1"});
    EXPECT_EQ(warnings, std::vector<std::string>{
                            "pc.ini: the shelf has no diskette SPARE; its lines are dropped"});
}

TEST(DisketteShelf, InstalledProfilesKeepTheRescueFloppyOutOfTheDrive) {
    struct Case {
        const char* profile;
        const char* levelMarker;
        bool windows95Saved;
    };
    const Case cases[] = {
        {"prepared-c", "A:\\SYSTEME\\NOTKENN.CCC", false},
        {"prepared-d", "A:\\SYSTEME\\NOTKENN.DDD", false},
        {"complete-dos", "A:\\SYSTEME\\NOTKENN.003", true},
        {"complete-w95", "A:\\SYSTEME\\NOTKENN.003", true},
    };
    for (const Case& c : cases) {
        sim::Pc pc;
        ASSERT_TRUE(sim::MakeProfile(c.profile, pc));
        EXPECT_EQ(pc.settings().diskette, sim::Diskette::None) << c.profile;
        ASSERT_EQ(pc.ShelfNames(), std::vector<std::string>{"RESCUE"}) << c.profile;
        pc.PutDisketteIn("RESCUE");
        // Booted, it starts the repair program; the MS-DOS side is saved on it.
        EXPECT_TRUE(pc.HostReadFile("A:\\AUTOEXEC.BAT")->ends_with("CD SYSTEME\r\nREPARIER\r\n"));
        for (const char* file : {"A:\\IO.SYS", "A:\\MSDOS.SYS", "A:\\COMMAND.COM", "A:\\SYS.COM",
                                 "A:\\SYSTEME\\REPARIER.EXE", "A:\\ORIGINAL\\CONFIG.SYS",
                                 "A:\\SYSTEME\\NOTKENN.002", "A:\\SYSTEME\\DOS-05",
                                 "A:\\SYSTEME\\BOOT-DOS.\xC4\xC4\xC4", c.levelMarker})
            EXPECT_TRUE(pc.HostAttributes(file)) << c.profile << " " << file;
        EXPECT_EQ(pc.HostReadFile("A:\\SYSTEME\\DOS-05"), pc.HostReadFile("C:\\SYSTEME\\DOS-05"));
        EXPECT_EQ(pc.HostAttributes("A:\\SYSTEME\\BOOT-W95.\xC4\xC4\xC4").has_value(),
                  c.windows95Saved)
            << c.profile;
    }
    sim::Pc plain;
    ASSERT_TRUE(sim::MakeProfile("plain", plain));
    EXPECT_TRUE(plain.ShelfNames().empty());
}

// The script's diskette changes are checked against the PC before the run, one after the
// other as they would happen.
TEST(DisketteShelf, ScriptChangesThatCannotHappenAreNamed) {
    struct Case {
        bool disketteIn;
        const char* script;
        const char* error;  // "" when the script can run
    };
    const Case cases[] = {
        {false, "ENTER DISK-IN:RESCUE ENTER DISK-OUT DISK-IN:RESCUE", ""},
        {true, "DISK-OUT DISK-IN:EMPTY DISK-OUT DISK-IN:DISK1", ""},
        {false, "DISK-IN:NOSUCH",
         "DISK-IN:NOSUCH: no diskette of that name on the shelf (it holds RESCUE; EMPTY is a new one)"},
        {false, "DISK-OUT", "DISK-OUT: drive A: holds no diskette then"},
        {false, "DISK-IN:RESCUE DISK-IN:EMPTY",
         "DISK-IN:EMPTY: drive A: holds a diskette then; DISK-OUT first"},
    };
    for (const Case& c : cases) {
        sim::Pc pc;
        pc.PutDisketteIn("EMPTY");
        pc.TakeDisketteOut("RESCUE");
        if (c.disketteIn) pc.PutDisketteIn("EMPTY");
        std::vector<uint8_t> keys;
        std::vector<sim::DisketteSwap> swaps;
        ASSERT_TRUE(sim::ParseKeys(c.script, keys, &swaps)) << c.script;
        std::string error;
        EXPECT_EQ(pc.CheckDisketteSwaps(swaps, error), std::string(c.error).empty()) << c.script;
        EXPECT_EQ(error, c.error) << c.script;
    }
    // Without a place for them, diskette changes are no key names.
    std::vector<uint8_t> keys;
    EXPECT_FALSE(sim::ParseKeys("DISK-OUT", keys));
    std::vector<sim::DisketteSwap> swaps;
    EXPECT_FALSE(sim::ParseKeys("DISK-IN:", keys, &swaps));
    EXPECT_FALSE(sim::ParseKeys("DISK-IN:TOOLONGNAME", keys, &swaps));
}

// A change is taken when the program next looks at the keyboard after the keys before it,
// not when the key before it is read: the ENTER that leads to a test of A: still finds the
// diskette there.
TEST(DisketteShelf, AChangeHappensWhenTheProgramLooksForTheNextKey) {
    sim::Pc pc;
    pc.PutDisketteIn("EMPTY");
    sim::RunOptions options;
    ASSERT_TRUE(sim::ParseKeys("x DISK-OUT y", options.keys, &options.swaps));
    std::vector<bool> seen;
    const sim::Outcome out = sim::RunProgram(
        pc,
        [&](zw::Machine& m) {
            (void)m.ReadKey();
            seen.push_back(m.ChangeDirectory("A:\\").ok());
            (void)m.IsKeyWaiting();
            seen.push_back(m.ChangeDirectory("A:\\").ok());
            (void)m.ReadKey();
            m.Exit(0);
        },
        options);
    EXPECT_EQ(out.kind, sim::Outcome::Kind::Exited);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_EQ(pc.ShelfNames(), std::vector<std::string>{"DISK1"});
    EXPECT_EQ(pc.DisketteSwapsLeft(), 0u);
}

}  // namespace
