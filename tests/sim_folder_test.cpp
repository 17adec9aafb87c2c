// The PC folder: drive trees as host files under Unicode names, pc.ini with settings and
// attributes, hd0.img; loading and saving again gives the same folder byte for byte.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>

#include "platform/sim/host_files.h"
#include "platform/sim/pc.h"
#include "simulation/profiles/profiles.h"
#include "tools/pcsim/temp_folder.h"

namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string> FolderContents(const fs::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string key = fs::relative(entry.path(), folder).string();
        if (entry.is_directory()) {
            contents[key + "/"] = "";
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        contents[key] = bytes.str();
    }
    return contents;
}

// Names the first file that differs instead of printing whole folders.
void ExpectSameFolder(const std::map<std::string, std::string>& actual,
                      const std::map<std::string, std::string>& expected, std::string_view what) {
    for (const auto& [path, bytes] : expected) {
        const auto it = actual.find(path);
        ASSERT_NE(it, actual.end()) << what << ": missing " << path;
        ASSERT_TRUE(it->second == bytes) << what << ": differs " << path;
    }
    EXPECT_EQ(actual.size(), expected.size()) << what;
}

struct SimFolder : ::testing::Test {
    pcsim::TempFolder temp{"zw-sim-folder"};
    const fs::path root = temp.path();
};

TEST_F(SimFolder, LayoutAndRoundTrip) {
    sim::Pc pc;
    pc.HostWriteFile("C:\\SYSTEME\\BOOT-DOS.\xC4\xC4\xC4", std::string(512, '\x55'), 39);
    pc.HostMkdir("C:\\VERSTECK");
    pc.HostSetAttributes("C:\\VERSTECK", zw::kAttrHidden);
    pc.HostWriteFile("C:\\\x8E" "NDERN.TXT", "x");
    pc.HostSetVolumeLabel('C', "FESTPLATTE");
    pc.settings().diskette = sim::Diskette::WriteProtected;
    pc.HostWriteFile("A:\\SYSTEME\\DOS-01", "config");
    pc.settings().smartdrv = sim::Smartdrv::Device;
    pc.settings().cdromFirst = 'E';
    pc.settings().cdromCount = 1;
    pc.SetFreeBytes('C', 1'000'000);
    pc.WriteBootSector(sim::MsDosBootSector());
    pc.SaveFolder(root / "one");

    EXPECT_TRUE(fs::exists(root / "one" / "C" / "SYSTEME" / "BOOT-DOS.\u2500\u2500\u2500"));
    EXPECT_TRUE(fs::exists(root / "one" / "C" / "\u00C4NDERN.TXT"));
    EXPECT_TRUE(fs::exists(root / "one" / "A" / "SYSTEME" / "DOS-01"));
    EXPECT_EQ(fs::file_size(root / "one" / "hd0.img"), 16u * 63 * 6 * 512);
    const auto files = FolderContents(root / "one");
    const std::string& ini = files.at("pc.ini");
    EXPECT_NE(ini.find("attr.C:\\SYSTEME\\BOOT-DOS.\u2500\u2500\u2500=39\n"), std::string::npos);
    EXPECT_NE(ini.find("attr.C:\\VERSTECK=18\n"), std::string::npos);
    EXPECT_EQ(ini.find("NDERN"), std::string::npos);  // plain attributes are not listed
    EXPECT_NE(ini.find("diskette=write-protected\n"), std::string::npos);

    sim::Pc loaded = sim::Pc::LoadFolder(root / "one");
    EXPECT_EQ(*loaded.HostAttributes("C:\\SYSTEME\\BOOT-DOS.\xC4\xC4\xC4"), 39);
    EXPECT_EQ(loaded.FreeBytes('C'), pc.FreeBytes('C'));
    EXPECT_EQ(loaded.settings().diskette, sim::Diskette::WriteProtected);
    EXPECT_EQ(loaded.ReadBootSector(), sim::MsDosBootSector());
    loaded.SaveFolder(root / "two");
    ExpectSameFolder(FolderContents(root / "two"), files, "one");
}

// Every byte MS-DOS takes in a name (21h..FFh but . " / \\ [ ] : | < > + = ; , * ?) survives
// the trip through host names as Unicode, and so do empty directories and a hidden one.
TEST_F(SimFolder, EveryNameByteAndEmptyDirectoriesRoundTrip) {
    sim::Pc pc;
    std::vector<std::string> names;
    for (int b = 0x21; b <= 0xFF; ++b) {
        const std::string byte(1, static_cast<char>(b));
        if (std::string_view(".\"/\\[]:|<>+=;,*?").find(byte) != std::string_view::npos) continue;
        const std::string path = "C:\\N\\X" + byte + ".\xC4" + byte;
        pc.HostWriteFile(path, byte);
        names.push_back(path);
    }
    pc.HostMkdir("C:\\LEER\\UNTEN");
    pc.HostMkdir("C:\\VERSTECK");
    pc.HostSetAttributes("C:\\VERSTECK", zw::kAttrHidden | zw::kAttrDirectory);
    const size_t stored = pc.HostList("C:\\N").size();  // lower-case letters met their capitals
    pc.SaveFolder(root);
    sim::Pc loaded = sim::Pc::LoadFolder(root);
    EXPECT_EQ(loaded.HostList("C:\\N").size(), stored);
    for (const std::string& path : names)
        EXPECT_EQ(loaded.HostReadFile(path), pc.HostReadFile(path)) << path;
    EXPECT_TRUE(loaded.HostList("C:\\LEER\\UNTEN").empty());
    EXPECT_EQ(*loaded.HostAttributes("C:\\LEER\\UNTEN"), zw::kAttrDirectory);
    EXPECT_EQ(*loaded.HostAttributes("C:\\VERSTECK"), zw::kAttrHidden | zw::kAttrDirectory);
}

TEST_F(SimFolder, DisketteExactlyWhenFolderAIsThere) {
    sim::Pc pc;
    pc.settings().diskette = sim::Diskette::Present;
    pc.SaveFolder(root);
    EXPECT_TRUE(fs::is_directory(root / "A"));
    fs::remove_all(root / "A");
    sim::Pc without = sim::Pc::LoadFolder(root);
    EXPECT_EQ(without.settings().diskette, sim::Diskette::None);
    without.SaveFolder(root);
    EXPECT_FALSE(fs::exists(root / "A"));
    fs::create_directories(root / "A" / "SYSTEME");
    EXPECT_EQ(sim::Pc::LoadFolder(root).settings().diskette, sim::Diskette::Present);
}

TEST_F(SimFolder, SettingsByName) {
    sim::Pc pc;
    std::string error;
    struct Case {
        const char* key;
        const char* value;
        bool ok;
    } cases[] = {
        {"dos-version", "7.10", true}, {"smartdrv", "multiplex", true}, {"diskette", "present", true},
        {"cdrom", "FG", true},         {"video", "ega", true},          {"model", "FE", true},
        {"ctrl-break", "on", true},    {"drive.D.free", "200MB", true}, {"drive.C.label", "SYS", true},
        {"cdrom", "EG", false},        {"smartdrv", "ja", false},       {"dos-version", "6", false},
        {"farbe", "rot", false},       {"attr.C:\\NONE", "1", false},
    };
    for (const Case& c : cases) EXPECT_EQ(pc.ApplySetting(c.key, c.value, error), c.ok) << c.key;
    const sim::Settings& s = pc.settings();
    EXPECT_EQ(s.dosMajor, 7);
    EXPECT_EQ(s.dosMinor, 10);
    EXPECT_EQ(s.smartdrv, sim::Smartdrv::Multiplex);
    EXPECT_EQ(s.cdromFirst, 'F');
    EXPECT_EQ(s.cdromCount, 2);
    EXPECT_EQ(s.displayCombination, 0x04);
    EXPECT_EQ(s.modelByte, 0xFE);
    EXPECT_TRUE(s.ctrlBreak);
    EXPECT_EQ(pc.FreeBytes('D') / 1'000'000, 200u);
}

// A label given with blanks at its end (the padding of its entry) is kept without them, so
// the saved settings load again.
TEST_F(SimFolder, LabelPaddingIsNotKept) {
    sim::Pc pc;
    pc.HostSetVolumeLabel('C', "DISK   ");
    pc.SaveFolder(root);
    zw::Dta dta{};
    sim::Pc loaded = sim::Pc::LoadFolder(root);
    ASSERT_TRUE(loaded.FindFirst("C:\\*.*", zw::kAttrVolumeLabel, dta).ok());
    EXPECT_STREQ(dta.name, "DISK");
}

TEST_F(SimFolder, ProfilesBuildSaveAndLoadAgain) {
    for (std::string_view name : sim::ProfileNames()) {
        sim::Pc pc;
        ASSERT_TRUE(sim::MakeProfile(name, pc));
        pc.SaveFolder(root / std::string(name));
        const auto saved = FolderContents(root / std::string(name));
        sim::Pc::LoadFolder(root / std::string(name)).SaveFolder(root / "again");
        ExpectSameFolder(FolderContents(root / "again"), saved, name);
    }
}

// A directory of more than 65535 entries (a host folder can hold them) loads in time linear
// in its entries, and a search through it ends: the entry number does not wrap.
TEST_F(SimFolder, MoreThan65535EntriesLoadAndASearchEnds) {
    constexpr int kEntries = 70'000;
    sim::Pc().SaveFolder(root);
    fs::create_directories(root / "C" / "VIELE");
    for (int i = 0; i < kEntries; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "F%05d", i);
        std::ofstream(root / "C" / "VIELE" / name);
    }
    sim::Pc pc = sim::Pc::LoadFolder(root);
    zw::Dta dta{};
    int found = 0;
    zw::DosResult r = pc.FindFirst("C:\\VIELE\\*.*", 0, dta);
    for (; r.ok() && found <= kEntries; r = pc.FindNext(dta)) ++found;
    EXPECT_EQ(found, kEntries);
    EXPECT_FALSE(r.ok());
}

// A file's bytes are read from the host when a call needs them, not at the load.
TEST_F(SimFolder, FileBytesAreReadWhenNeeded) {
    sim::Pc pc;
    pc.HostWriteFile("C:\\GROSS.BIN", std::string(100'000, 'g'));
    pc.HostWriteFile("C:\\KLEIN.TXT", "k");
    pc.SaveFolder(root);
    sim::Pc loaded = sim::Pc::LoadFolder(root);
    fs::remove(root / "C" / "GROSS.BIN");  // gone after the load: only its size was taken
    EXPECT_EQ(loaded.HostList("C:\\")[0].size, 100'000u);
    EXPECT_EQ(loaded.HostReadFile("C:\\KLEIN.TXT"), "k");
    EXPECT_THROW(loaded.HostReadFile("C:\\GROSS.BIN"), std::runtime_error);
}

// The save interrupted at every host write in turn (a file staged, the journal, a rename, an
// entry removed), as if pcsim ended there: the next load gives the old PC or the new one,
// byte for byte, never a mix. Before the journal, each file was old or new on its own.
TEST_F(SimFolder, ASaveCutAtEveryWriteLosesNothing) {
    sim::Pc old;
    old.AddDrive('D', sim::DriveGeometry{100'000'000, 16, 512}, 50'000'000);
    old.HostWriteFile("C:\\KEEP.TXT", "keep", zw::kAttrHidden | zw::kAttrArchive);
    old.HostWriteFile("C:\\CHANGE.TXT", "old");
    old.HostWriteFile("C:\\GONE.TXT", "gone");
    old.HostWriteFile("C:\\DIR\\IN.TXT", "in");
    old.HostWriteFile("C:\\TURN", "turn");
    old.HostWriteFile("C:\\OLDDIR\\X", "x");
    old.HostWriteFile("D:\\DATA.BIN", std::string(5000, 'd'));
    // A diskette on the shelf and one in the drive, which change places.
    old.PutDisketteIn("EMPTY");
    old.HostWriteFile("A:\\SHELVED.TXT", "shelved", zw::kAttrReadOnly | zw::kAttrArchive);
    old.TakeDisketteOut("OLD");
    old.PutDisketteIn("EMPTY");
    old.HostWriteFile("A:\\SYSTEME\\INDRIVE.TXT", "in drive");
    old.SaveFolder(root / "old");
    const auto before = FolderContents(root / "old");

    const auto change = [](sim::Pc& pc) {
        pc.HostWriteFile("C:\\CHANGE.TXT", "new");
        pc.HostRemove("C:\\GONE.TXT");
        pc.HostWriteFile("C:\\NEW\\FILE.TXT", "fresh");
        pc.HostRemove("C:\\TURN");
        pc.HostWriteFile("C:\\TURN\\T", "t");
        pc.HostRemove("C:\\OLDDIR");
        pc.HostSetAttributes("C:\\DIR\\IN.TXT", zw::kAttrReadOnly | zw::kAttrArchive);
        ASSERT_TRUE(pc.RenameFile("D:\\DATA.BIN", "D:\\MOVED.BIN").ok());
        std::array<uint8_t, 512> sector{};
        sector[0] = 0xEB;
        pc.WriteBootSector(sector);
        pc.TakeDisketteOut("SPARE");
        pc.PutDisketteIn("OLD");
    };
    sim::Pc whole = sim::Pc::LoadFolder(root / "old");
    change(whole);
    whole.SaveFolder(root / "new");
    const auto after = FolderContents(root / "new");

    unsigned asOld = 0, asNew = 0;
    for (unsigned cut = 1;; ++cut) {
        const fs::path folder = root / ("cut" + std::to_string(cut));
        fs::copy(root / "old", folder, fs::copy_options::recursive);
        sim::Pc pc = sim::Pc::LoadFolder(folder);
        change(pc);
        sim::FailHostWritesFrom(cut);
        bool failed = false;
        try {
            pc.SaveFolder(folder);
        } catch (const std::runtime_error&) {
            failed = true;
        }
        sim::FailHostWritesFrom(0);
        // The load finishes a save cut short after its journal, or undoes one cut before.
        EXPECT_NO_THROW(sim::Pc::LoadFolder(folder)) << "cut " << cut;
        const auto now = FolderContents(folder);
        EXPECT_TRUE(now == before || now == after) << "cut " << cut << ": neither old nor new";
        (now == before ? asOld : asNew) += 1;
        fs::remove_all(folder);
        if (!failed) {
            ExpectSameFolder(now, after, "a save that was not cut");
            EXPECT_GT(cut, 5u);  // the sweep did meet the writes
            EXPECT_GT(asOld, 3u);  // cuts before the journal took effect
            EXPECT_GT(asNew, 3u);  // and after
            break;
        }
    }
}

}  // namespace

// Found by the pc-folder fuzz target: a pc.ini without drive.C.size (here an empty one) and a
// folder C/ with one file. The load gives C: the size 0 although the file takes a cluster,
// the save writes drive.C.size=0, and the next load makes C: one cluster large: the folder
// changes at every save. Such a pc.ini is refused now; a drive that saved as it loaded would
// pass too.
TEST_F(SimFolder, ADriveWithoutItsSizeIsRefusedOrSavesAsItLoads) {
    fs::create_directories(root / "C");
    std::ofstream(root / "pc.ini") << "";
    std::ofstream(root / "C" / "IO.SYS") << "n=6.n";
    std::optional<sim::Pc> pc;
    try {
        pc = sim::Pc::LoadFolder(root);
    } catch (const std::runtime_error&) {
        return;
    }
    pc->SaveFolder(root);
    const auto saved = FolderContents(root);
    sim::Pc::LoadFolder(root).SaveFolder(root);
    ExpectSameFolder(FolderContents(root), saved, "saved, loaded and saved again");
}
