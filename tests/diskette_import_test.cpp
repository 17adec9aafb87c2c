// pcsim shelve: a diskette made from a host folder or a diskette image goes onto the PC's
// shelf under a name with its names, bytes and attributes; what it cannot take is refused
// with one line and status 2, the PC folder left as it was.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <sstream>

#include "platform/sim/host_files.h"
#include "platform/sim/pc.h"
#include "simulation/profiles/profiles.h"
#include "tools/pcsim/commands.h"
#include "tools/pcsim/temp_folder.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

struct Shelving {
    int status;
    std::string err;
};

class DisketteImport : public testing::Test {
protected:
    void SetUp() override {
        sim::Pc pc;
        ASSERT_TRUE(sim::MakeProfile("plain", pc));
        pc.SaveFolder(pcFolder_);
    }

    Shelving Shelve(const std::string& name, const fs::path& source) {
        testing::internal::CaptureStderr();
        const int status = pcsim::CommandShelve({pcFolder_.string(), name, source.string()});
        return {status, testing::internal::GetCapturedStderr()};
    }

    // The shelf's diskette of that name, put into A: of the PC as saved.
    sim::Pc TakeIn(const std::string& name) {
        sim::Pc pc = sim::Pc::LoadFolder(pcFolder_);
        pc.PutDisketteIn(name);
        return pc;
    }

    void Mtools(const std::string& command) {
        ASSERT_EQ(std::system(("MTOOLS_SKIP_CHECK=1 " + command + " >/dev/null 2>&1").c_str()), 0)
            << command;
    }

    pcsim::TempFolder work_{"zwimporttest"};
    fs::path pcFolder_ = work_.path() / "pc";
};

TEST_F(DisketteImport, TheBuildsMediumImageWithItsNamesBytesAndLabel) {
    ASSERT_EQ(Shelve("MEDIUM", ZW_MEDIUM_IMAGE).status, 0);
    sim::Pc pc = TakeIn("MEDIUM");
    size_t files = 0;
    uint64_t clustersUsed = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(ZW_MEDIUM_DIR)) {
        clustersUsed += (entry.file_size() + 511) / 512;
        const std::string dosPath = "A:\\" + entry.path().filename().string();
        EXPECT_EQ(pc.HostReadFile(dosPath), ReadFile(entry.path())) << dosPath;
        EXPECT_EQ(pc.HostAttributes(dosPath), zw::kAttrArchive) << dosPath;
        ++files;
    }
    EXPECT_EQ(pc.HostList("A:\\").size(), files);
    // A 1.44 MB diskette's data area is 2847 clusters of one sector; mdir reports the same.
    EXPECT_EQ(pc.FreeBytes('A'), (2847 - clustersUsed) * 512);
    EXPECT_NE(ReadFile(pcFolder_ / "pc.ini").find("\nshelf.MEDIUM.label=ZWEIWELT\n"), std::string::npos);
}

TEST_F(DisketteImport, AnImagesDirectoriesAndAttributes) {
    const fs::path image = work_.path() / "disk.img", files = work_.path() / "files";
    WriteFile(files / "INSTALL" / "TEIL1.BIN", std::string(3000, '\x7F'));
    WriteFile(files / "LIESMICH.TXT", "Hallo\r\n");
    const std::string i = " -i '" + image.string() + "' ";
    Mtools("mformat -C -f 1440" + i + "::");
    Mtools("mcopy -s" + i + "'" + (files / "INSTALL").string() + "' '" +
           (files / "LIESMICH.TXT").string() + "' ::/");
    Mtools("mattrib +r +h" + i + "::/LIESMICH.TXT");
    Mtools("mattrib -a" + i + "::/INSTALL/TEIL1.BIN");

    ASSERT_EQ(Shelve("DATEN", image).status, 0);
    sim::Pc pc = TakeIn("DATEN");
    EXPECT_EQ(pc.HostReadFile("A:\\LIESMICH.TXT"), "Hallo\r\n");
    EXPECT_EQ(pc.HostAttributes("A:\\LIESMICH.TXT"),
              zw::kAttrReadOnly | zw::kAttrHidden | zw::kAttrArchive);
    EXPECT_EQ(pc.HostReadFile("A:\\INSTALL\\TEIL1.BIN"), std::string(3000, '\x7F'));
    EXPECT_EQ(pc.HostAttributes("A:\\INSTALL\\TEIL1.BIN"), 0);
    EXPECT_EQ(pc.HostAttributes("A:\\INSTALL"), zw::kAttrDirectory);
    EXPECT_EQ(pc.HostList("A:\\").size(), 2u);
    EXPECT_EQ(ReadFile(pcFolder_ / "pc.ini").find("shelf.DATEN.label"), std::string::npos);
}

TEST_F(DisketteImport, AFolderAsAPcFolderHoldsADrive) {
    const fs::path folder = work_.path() / "medium";
    WriteFile(folder / "vorwort.txt", "Vorwort\r\n");
    WriteFile(folder / "SETUP" / "Anlaufen.exe", "MZ");
    ASSERT_EQ(Shelve("MEDIUM", folder).status, 0);
    sim::Pc pc = TakeIn("MEDIUM");
    EXPECT_EQ(pc.HostReadFile("A:\\VORWORT.TXT"), "Vorwort\r\n");
    EXPECT_EQ(pc.HostReadFile("A:\\SETUP\\ANLAUFEN.EXE"), "MZ");
    EXPECT_EQ(pc.HostList("A:\\SETUP").front().name, "ANLAUFEN.EXE");
    EXPECT_EQ(pc.HostAttributes("A:\\VORWORT.TXT"), zw::kAttrArchive);
}

TEST_F(DisketteImport, TheDisketteInTheDriveStaysThere) {
    {
        sim::Pc pc = sim::Pc::LoadFolder(pcFolder_);
        pc.PutDisketteIn("EMPTY");
        pc.HostWriteFile("A:\\EIGENES.TXT", "meins");
        pc.SaveFolder(pcFolder_);
    }
    // The diskette in A: came in new, so it has no shelf name; DISK1 must stay free for it.
    ASSERT_EQ(Shelve("DISK1", ZW_MEDIUM_DIR).status, 0);
    sim::Pc pc = sim::Pc::LoadFolder(pcFolder_);
    EXPECT_EQ(pc.HostReadFile("A:\\EIGENES.TXT"), "meins");
    EXPECT_EQ(pc.settings().disketteName, "");
    EXPECT_EQ(pc.ShelfNames(), std::vector<std::string>{"DISK1"});
    EXPECT_EQ(pc.TakeDisketteOut(), "DISK2");
}

TEST_F(DisketteImport, WhatItCannotTakeIsRefusedWithOneLine) {
    const fs::path w = work_.path();
    WriteFile(w / "short.img", std::string(1000, '\0'));
    WriteFile(w / "zeros.img", std::string(1'474'560, '\0'));
    WriteFile(w / "long" / "longname.text", "x");
    WriteFile(w / "twice" / "a.txt", "x");
    WriteFile(w / "twice" / "A.TXT", "y");
    WriteFile(w / "big" / "ONE.BIN", std::string(1'000'000, 'x'));
    WriteFile(w / "big" / "TWO.BIN", std::string(500'000, 'x'));
    fs::create_directories(w / "link");
    fs::create_symlink("/etc/hostname", w / "link" / "HOST");
    ASSERT_EQ(Shelve("SCHON", ZW_MEDIUM_DIR).status, 0);
    const std::string before = ReadFile(pcFolder_ / "pc.ini");

    struct Case {
        const char* what;
        std::string name;
        fs::path source;
        const char* says;
    };
    const Case cases[] = {
        {"an image of another size", "X", w / "short.img", "1000 bytes, not 1474560"},
        {"no boot sector", "X", w / "zeros.img", "its boot sector describes no such diskette"},
        {"no 8.3 name", "X", w / "long", "longname.text is no MS-DOS 8.3 name"},
        {"two names for one", "X", w / "twice", "are both A.TXT"},
        {"too much", "X", w / "big", "does not fit on a 1.44 MB diskette"},
        {"a link", "X", w / "link", "is a symbolic link"},
        {"no such source", "X", w / "none", "cannot read"},
        {"a name taken", "SCHON", ZW_MEDIUM_DIR, "the shelf already holds a diskette SCHON"},
        {"no shelf name", "a b", ZW_MEDIUM_DIR, "not a shelf name"},
        {"the new diskette's name", "EMPTY", ZW_MEDIUM_DIR, "EMPTY is taken"},
    };
    for (const Case& c : cases) {
        const Shelving s = Shelve(c.name, c.source);
        EXPECT_EQ(s.status, 2) << c.what;
        EXPECT_NE(s.err.find(c.says), std::string::npos) << c.what << ": " << s.err;
        EXPECT_EQ(s.err.find('\n'), s.err.size() - 1) << c.what << ": " << s.err;
        EXPECT_EQ(ReadFile(pcFolder_ / "pc.ini"), before) << c.what;
        EXPECT_FALSE(fs::exists(pcFolder_ / "shelf" / "X")) << c.what;
    }
}

// Every file of a drive or diskette with its bytes and attributes, one line each.
std::string Tree(const sim::Pc& pc, const std::string& dir) {
    std::string out;
    for (const sim::Entry& e : pc.HostList(dir)) {
        const std::string path = (dir.back() == '\\' ? dir : dir + "\\") + e.name;
        out += path + " " + std::to_string(e.attributes) + "\n";
        out += e.attributes & zw::kAttrDirectory ? Tree(pc, path) : pc.HostReadFile(path).value_or("?") + "\n";
    }
    return out;
}

// The save interrupted after each host write (as on a full disk): the PC folder still loads,
// and the drives and the diskette in A: are as they were. The save is all or nothing, so the
// medium is on the shelf whole or not at all; shelving it again then gives it whole.
TEST_F(DisketteImport, AnInterruptedShelvingKeepsThePcAsItWas) {
    {
        sim::Pc pc = sim::Pc::LoadFolder(pcFolder_);
        pc.PutDisketteIn("EMPTY");
        pc.HostWriteFile("A:\\EIGENES.TXT", "meins");
        pc.SaveFolder(pcFolder_);
    }
    const fs::path kept = work_.path() / "kept";
    fs::copy(pcFolder_, kept, fs::copy_options::recursive);
    const auto drives = [](const sim::Pc& pc) { return Tree(pc, "C:\\") + Tree(pc, "D:\\") + Tree(pc, "A:\\"); };
    const std::string before = drives(sim::Pc::LoadFolder(pcFolder_));
    std::string medium;
    {
        sim::Pc reference;
        reference.PutDisketteIn("EMPTY");
        std::set<fs::path> files;  // in name order, as a loaded folder lists them
        for (const fs::directory_entry& entry : fs::directory_iterator(ZW_MEDIUM_DIR))
            files.insert(entry.path());
        for (const fs::path& file : files)
            reference.HostWriteFile("A:\\" + file.filename().string(), ReadFile(file));
        medium = Tree(reference, "A:\\");
    }

    std::ostringstream table;
    for (unsigned cut = 1;; ++cut) {
        fs::remove_all(pcFolder_);
        fs::copy(kept, pcFolder_, fs::copy_options::recursive);
        sim::FailHostWritesFrom(cut);
        const int status = Shelve("MEDIUM", ZW_MEDIUM_IMAGE).status;
        sim::FailHostWritesFrom(0);
        sim::Pc pc = sim::Pc::LoadFolder(pcFolder_);
        EXPECT_EQ(drives(pc), before) << "cut " << cut;
        const std::vector<std::string> shelf = pc.ShelfNames();
        std::string left = "not on the shelf";
        if (!shelf.empty()) {
            (void)pc.TakeDisketteOut();
            pc.PutDisketteIn("MEDIUM");
            left = Tree(pc, "A:\\") == medium ? "on the shelf, whole" : "on the shelf, PART";
        }
        table << "  cut after host write " << cut << ": status " << status << ", medium " << left << "\n";
        EXPECT_NE(left, "on the shelf, PART") << "cut " << cut;
        if (status == 0) {
            EXPECT_EQ(left, "on the shelf, whole");
            break;
        }
        if (shelf.empty()) {
            ASSERT_EQ(Shelve("MEDIUM", ZW_MEDIUM_IMAGE).status, 0) << "cut " << cut;
        }
        sim::Pc again = sim::Pc::LoadFolder(pcFolder_);
        EXPECT_EQ(drives(again), before) << "cut " << cut;
        (void)again.TakeDisketteOut();
        again.PutDisketteIn("MEDIUM");
        EXPECT_EQ(Tree(again, "A:\\"), medium) << "cut " << cut;
        ASSERT_LT(cut, 100u);
    }
    std::cout << table.str();
}

}  // namespace
