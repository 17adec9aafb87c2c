// The tree copy on the simulated PC: the trees it builds against their sources, the screen's
// file numbers and explanatory texts, and what a full disk leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "installer/copy_file_shown.h"
#include "installer/attribute_words.h"
#include "simulation/sweeps/disk_snapshot.h"
#include "tests/screen_probe.h"
#include "tests/tree_copy_check.h"

namespace {

using Kind = sim::Outcome::Kind;
using kit::DiskChange;
using namespace tree_copy;

// Attributes of source and copy, empty files, a subdirectory left out and SYSTEM taken, on
// either drive and over trees an earlier run left (read-only targets with other contents).
TEST(BuildTrees, CopiesEveryFileOfTheThreeDirectories) {
    struct Case {
        const char* what;
        char drive;
        bool earlierRun;
    };
    const Case cases[] = {{"drive C:", 'C', false}, {"drive D:", 'D', false}, {"over an earlier run", 'C', true}};
    for (const Case& c : cases) {
        sim::Pc pc = Plain();
        pc.HostWriteFile("C:\\DOS\\VERSTECK.SYS", "hidden and read-only", 0x23);
        pc.HostWriteFile("C:\\DOS\\LEER.DAT", "");
        pc.HostWriteFile("C:\\WINDOWS\\LEER.INI", "", 0x21);
        pc.HostWriteFile("C:\\WINDOWS\\SYSTEM\\ALLES.386", "all four bits", 0x27);
        pc.HostWriteFile("C:\\WINDOWS\\MSAPPS\\MSINFO\\MSINFO.EXE", "not copied");
        pc.HostWriteFile("C:\\WINDOWS\\GROSS.DAT", std::string(150'000, 'g'));
        if (c.earlierRun) {
            pc.HostWriteFile("C:\\DOS-7\\VERSTECK.SYS", "old", 0x21);
            pc.HostWriteFile("C:\\WIN-95\\SYSTEM\\ALLES.386", "old", 0x27);
        }
        const kit::DiskSnapshot before = kit::TakeSnapshot(pc);
        uint8_t errors = 0;
        ASSERT_EQ(Build(pc, c.drive, errors).kind, Kind::Exited) << c.what;
        EXPECT_EQ(errors, 0) << c.what;
        EXPECT_EQ(TreeCopyFaults(pc, before, c.drive), "") << c.what;
        EXPECT_FALSE(pc.HostAttributes(std::string(1, c.drive) + ":\\WIN-95\\MSAPPS")) << c.what;
        // Whole blocks: every file takes one write per 65520 bytes, so the large one three.
        unsigned blocks = 0;
        for (const Pair& pair : kPairs)
            for (const sim::Entry& e : pc.HostList(pair.source))
                if (!(e.attributes & zw::kAttrDirectory)) blocks += (e.size + 65519) / 65520;
        EXPECT_EQ(pc.CallCount(sim::Service::WriteFileFar), blocks) << c.what;
    }
}

// The words follow the bits in a fixed order; no bit, no word.
TEST(BuildTrees, AttributeWords) {
    struct Case {
        uint8_t attributes;
        const char* text;
    };
    const Case cases[] = {{0x27, " Schreibschutz Versteckt System Archiv"},
                          {0x00, ""},
                          {0x06, " Versteckt System"},
                          {0x21, " Schreibschutz Archiv"}};
    for (const Case& c : cases) {
        zw::Text text;
        text.AppendTruncating("left over"_t);
        zw::AttributeWords(c.attributes, text);
        EXPECT_EQ(std::string(text.data(), text.size()), c.text) << int{c.attributes};
    }
}

// A source gone between the search and the copy: nothing is made, the file shows the failure
// in blinking yellow and counts it; a target there from an earlier run shows " OK...".
TEST(BuildTrees, MissingSourceShowsTheFailure) {
    struct Case {
        bool targetThere;
        const char* shown;
        uint8_t attribute, errors;
    };
    for (const Case& c : {Case{false, " FEHLER.!", 0xCE, 1}, Case{true, " OK...", 0x4A, 0}}) {
        sim::Pc pc = Plain();
        if (c.targetThere) pc.HostWriteFile("C:\\DOS-7\\WEG.DAT", "old");
        uint8_t errors = 0;
        sim::RunProgram(pc, [&](zw::Machine& m) {
            zw::Console con(m);
            con.SetWindow(4, 8, 76, 20);
            zw::CopyFileShown(m, con, " Archiv"_t, "C:\\DOS\\WEG.DAT"_t, "C:\\DOS-7\\WEG.DAT"_t, 3, 0x20);
            zw::ShowCopyResult(m, con, errors, "C:\\DOS-7\\WEG.DAT"_t);
        }, {});
        EXPECT_EQ(errors, c.errors);
        EXPECT_TRUE(probe::StartsWith(pc, 30, 14, std::string("C:\\DOS-7\\WEG.DAT") + c.shown)) << probe::Row(pc, 14);
        EXPECT_EQ(probe::Attr(pc, 48, 14), c.attribute);
        EXPECT_EQ(pc.HostReadFile("C:\\DOS-7\\WEG.DAT").has_value(), c.targetThere);
    }
}

// A source of C:\WINDOWS gone between the search and the copy (its open finds nothing), in
// the whole tree copy: its target counts as a failure unless an earlier run left it, another
// file of an earlier run next in \WIN-95 does not count as it, and every file after it is
// still found as copied.
TEST(BuildTrees, ASourceGoneCountsOnlyItself) {
    struct Case {
        const char* what;
        size_t gone;            // of C:\WINDOWS's files
        const char* leftOver;   // in \WIN-95 from an earlier run; "" none, "*" the gone file's
        uint8_t errors;
    };
    const Case cases[] = {{"the second file", 1, "", 1},
                          {"the second file, left by an earlier run", 1, "*", 0},
                          {"the first file, another file left by an earlier run", 0, "ANDERE.DAT", 1}};
    for (const Case& c : cases) {
        sim::Pc pc = Plain();
        unsigned opensBefore = 0;
        for (const sim::Entry& e : pc.HostList("C:\\DOS")) opensBefore += !(e.attributes & zw::kAttrDirectory);
        std::vector<std::string> files;
        for (const sim::Entry& e : pc.HostList("C:\\WINDOWS"))
            if (!(e.attributes & zw::kAttrDirectory)) files.push_back(e.name);
        ASSERT_GT(files.size(), 3u);
        const std::string gone = "C:\\WIN-95\\" + files[c.gone];
        if (*c.leftOver) pc.HostWriteFile(*c.leftOver == '*' ? gone : std::string("C:\\WIN-95\\") + c.leftOver, "old");
        pc.FailCall(sim::Service::OpenFile, opensBefore + static_cast<unsigned>(c.gone) + 1, zw::kErrFileNotFound);
        uint8_t errors = 0;
        ASSERT_EQ(Build(pc, 'C', errors).kind, Kind::Exited) << c.what;
        EXPECT_EQ(errors, c.errors) << c.what;
        EXPECT_EQ(pc.HostReadFile(gone).has_value(), *c.leftOver == '*') << c.what;
        for (size_t i = c.gone + 1; i < files.size(); ++i)
            EXPECT_EQ(pc.HostReadFile("C:\\WIN-95\\" + files[i]), pc.HostReadFile("C:\\WINDOWS\\" + files[i]))
                << c.what << ": " << files[i];
        const std::string last = pc.HostList("C:\\WINDOWS\\SYSTEM").back().name;
        EXPECT_TRUE(probe::StartsWith(pc, 30, 14, "C:\\WIN-95\\SYSTEM\\" + last + " OK...")) << probe::Row(pc, 14);
    }
}

// The screen while C:\WINDOWS\SYSTEM's file n is copied: the run is stopped at that file's
// create. With 320 files the number runs past 255 to 0 and the texts of numbers 1 and 60 come
// back.
TEST(BuildTrees, FileNumbersWrapAndTheTextsComeAgain) {
    const auto makePc = [] {
        sim::Pc pc = Plain();
        for (int n = 1; n <= 20; ++n)
            pc.HostWriteFile("C:\\WINDOWS\\SYSTEM\\ZUSATZ" + std::to_string(n) + ".DLL", "z");
        return pc;
    };
    sim::Pc counted = makePc();
    ASSERT_EQ(counted.HostList("C:\\WINDOWS\\SYSTEM").size(), 320u);
    unsigned filesBefore = 0;
    for (const char* dir : {"C:\\DOS", "C:\\WINDOWS"})
        for (const sim::Entry& e : counted.HostList(dir)) filesBefore += !(e.attributes & zw::kAttrDirectory);

    const std::string kText1 = "      Nun ist die Datensicherung schon beim nächsten Verzeichnis.      ";
    const std::string kText60 = "       Nun ist die Datensicherung und Installation fast beendet.       ";
    struct Case {
        unsigned file;  // of C:\WINDOWS\SYSTEM
        const char* number;
        const std::string* text;
    };
    const Case cases[] = {{1, "  1", &kText1},   {59, " 59", &kText1},   {60, " 60", &kText60},
                          {255, "255", &kText60}, {256, "  0", &kText60}, {257, "  1", &kText1},
                          {315, " 59", &kText1},  {316, " 60", &kText60}};
    for (const Case& c : cases) {
        sim::Pc pc = makePc();
        pc.FailCall(sim::Service::CreateFile, filesBefore + c.file, zw::kErrAccessDenied);
        uint8_t errors = 0;
        const sim::Outcome out = Build(pc, 'C', errors);
        EXPECT_EQ(out.kind, Kind::Exited) << c.file;
        EXPECT_EQ(out.status, zw::kErrAccessDenied) << c.file << ": a target that cannot be made ends the program";
        EXPECT_EQ(probe::Text(pc, 30, 11, 3), c.number) << c.file;
        EXPECT_EQ(probe::Text(pc, 5, 16, 71), *c.text) << c.file;
        EXPECT_TRUE(probe::StartsWith(pc, 30, 13, "C:\\WINDOWS\\SYSTEM\\")) << c.file;
    }
}

// The frame and the lines of one file, as the last file of C:\WINDOWS\SYSTEM (number 44, the
// text of number 1 shown the second time) leaves them.
TEST(BuildTrees, Screen) {
    sim::Pc pc = Plain();
    uint8_t errors = 0;
    ASSERT_EQ(Build(pc, 'D', errors).kind, Kind::Exited);
    const std::string last = pc.HostList("C:\\WINDOWS\\SYSTEM").back().name;
    std::string kRule;
    for (int i = 0; i < 73; ++i) kRule += "═";
    struct Line {
        int column, row;
        std::string text;
        uint8_t attribute;
    };
    const Line lines[] = {
        {4, 8, "         >> ALLE SYSTEMDATEN AUF LAUFWERK C: WERDEN GESICHERT <<         ", 0x4E},
        {4, 9, "        Bitte die Installation abwarten und keine Taste drücken.!        ", 0x4F},
        {4, 10, kRule, 0x4B},
        {4, 15, kRule, 0x4B},
        {5, 11, " Datei Nr: / Attribute :", 0x4B},
        {30, 11, " 44 / Archiv", 0x4E},
        {5, 13, " Kopiere die Datei     :", 0x4B},
        {30, 13, "C:\\WINDOWS\\SYSTEM\\" + last, 0x4F},
        {30, 14, "D:\\WIN-95\\SYSTEM\\" + last, 0x4F},
        {30 + 17 + static_cast<int>(last.size()), 14, " OK...", 0x4A},
        {5, 16, "      Nun ist die Datensicherung schon beim nächsten Verzeichnis.      ", 0x4A},
        {5, 20, " Die neuen Zwil-Systemdateien sind: DOS-0. W95-0. BOOT-DOS.. BOOT-W95..", 0x4E},
    };
    for (const Line& l : lines) {
        EXPECT_TRUE(probe::StartsWith(pc, l.column, l.row, l.text)) << probe::Row(pc, l.row);
        EXPECT_EQ(probe::Attr(pc, l.column, l.row), l.attribute) << l.column << "," << l.row;
    }
    EXPECT_EQ(pc.CursorShape(), 0x0900) << "hidden";
}

// A full disk ends the program with its error while a file is copied. The source keeps its
// attributes, as do all others, and a run with room again completes the trees.
TEST(BuildTrees, FullDiskKeepsTheSourcesAttributes) {
    sim::Pc pc = Plain();
    const std::string first = "C:\\DOS\\" + pc.HostList("C:\\DOS").front().name;
    pc.HostSetAttributes(first, 0x27);
    pc.SetFreeBytes('D', 8192);  // one cluster: \DOS-7 takes it
    const kit::DiskSnapshot before = kit::TakeSnapshot(pc);
    uint8_t errors = 0;
    const sim::Outcome out = Build(pc, 'D', errors);
    EXPECT_EQ(out.kind, Kind::Exited);
    EXPECT_EQ(out.status, zw::kErrDiskFull);
    EXPECT_EQ(pc.HostAttributes(first), 0x27) << "the source keeps read-only, hidden and system";
    for (const DiskChange& change : kit::ChangesBetween(before, kit::TakeSnapshot(pc)))
        EXPECT_TRUE(change.path.starts_with("D:\\DOS-7")) << kit::Describe(change);

    pc.SetFreeBytes('D', 200'000'000);
    const kit::DiskSnapshot again = kit::TakeSnapshot(pc);
    ASSERT_EQ(Build(pc, 'D', errors).kind, Kind::Exited);
    EXPECT_EQ(TreeCopyFaults(pc, again, 'D'), "") << "after room was made";
}

}  // namespace
