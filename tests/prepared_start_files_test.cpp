// EINBAUEN on floppy-made, for C: and for D:, against the hand-built prepared-c and
// prepared-d in the files the start-file set and the path patcher write: the start files, the
// INI files of the WIN-95 tree, and the call line where each file should carry it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "installer/build_trees.h"
#include "installer/einbauen.h"
#include "installer/patch_paths.h"
#include "installer/start_files.h"
#include "platform/sim/pc.h"
#include "simulation/profiles/profiles.h"
#include "platform/sim/run.h"

namespace {

using zw::operator""_t;

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// "file: ours | profile's" for every line that differs, and the attributes when they do.
std::string Differences(const sim::Pc& ours, const sim::Pc& profile, const std::string& path) {
    const auto a = ours.HostReadFile(path), b = profile.HostReadFile(path);
    if (!a || !b) return a || b ? path + ": only in " + (a ? "ours" : "the profile") + "\n" : "";
    std::string found;
    const std::vector<std::string> x = SplitLines(*a), y = SplitLines(*b);
    for (size_t i = 0; i < std::max(x.size(), y.size()); ++i) {
        const std::string l = i < x.size() ? x[i] : "(none)", r = i < y.size() ? y[i] : "(none)";
        if (l != r) found += path + ": " + l + " | " + r + "\n";
    }
    if (ours.HostAttributes(path) != profile.HostAttributes(path))
        found += path + ": attributes " + std::to_string(*ours.HostAttributes(path)) + " | " +
                 std::to_string(*profile.HostAttributes(path)) + "\n";
    return found;
}

sim::Pc Profile(const char* name) {
    sim::Pc pc;
    sim::MakeProfile(name, pc);
    return pc;
}

TEST(PreparedStartFiles, AgainstTheHandBuiltProfiles) {
    for (const char drive : {'C', 'D'}) {
        SCOPED_TRACE(std::string(1, drive));
        sim::Pc pc = Profile("floppy-made");
        pc.PutDisketteIn("RESCUE");
        sim::RunOptions options;
        options.cwd = "C:\\SYSTEME";
        options.tail = " D D";
        ASSERT_TRUE(sim::ParseKeys((std::string(1, drive) + " J ENTER").c_str(), options.keys));
        ASSERT_EQ(sim::RunProgram(pc, zw::RunEinbauen, options).kind, sim::Outcome::Kind::KeysRanOut);
        const sim::Pc profile = Profile(drive == 'D' ? "prepared-d" : "prepared-c");

        const std::string win95 = std::string(1, drive) + ":\\WIN-95";
        std::vector<std::string> files = {"C:\\CONFIG.SYS", "C:\\AUTOEXEC.BAT"};
        for (const char* copy : {"C:\\DOS-01", "C:\\DOS-02", "C:\\SYSTEME\\DOS-01-W", "C:\\SYSTEME\\DOS-02-W",
                                 "C:\\SYSTEME\\DOS-01-A", "C:\\SYSTEME\\DOS-02-A"})
            if (pc.HostAttributes(copy)) files.push_back(copy);
        for (const sim::Entry& e : profile.HostList(win95))
            if (e.name.ends_with(".INI")) files.push_back(win95 + "\\" + e.name);
        std::string found;
        for (const std::string& file : files) found += Differences(pc, profile, file);
        EXPECT_EQ(found, "");

        const std::string call = "ZWEIWELT ZWEIWELT\r\n";
        EXPECT_TRUE(pc.HostReadFile("C:\\AUTOEXEC.BAT")->starts_with(call));
        for (const char* copy : {"C:\\DOS-02", "C:\\SYSTEME\\DOS-02-W"})
            if (pc.HostAttributes(copy)) {
                EXPECT_TRUE(pc.HostReadFile(copy)->starts_with(call)) << copy;
            }
        if (pc.HostAttributes("C:\\SYSTEME\\DOS-02-A")) {
            EXPECT_EQ(pc.HostReadFile("C:\\SYSTEME\\DOS-02-A")->find("ZWEIWELT"), std::string::npos);
        }
    }
}

// The step on the disk the backup stage leaves (C:\ZWEIWELT.EXE installed): C:\DOS-02 is a
// copy of the user's AUTOEXEC.BAT and gets the call line only, its paths stay those of the
// MS-DOS side.
TEST(PreparedStartFiles, ParkedAutoexecGetsTheCallLineOnly) {
    for (const char drive : {'C', 'D'}) {
        SCOPED_TRACE(std::string(1, drive));
        sim::Pc pc = Profile("floppy-made");
        pc.HostWriteFile("C:\\DOS-02", *pc.HostReadFile("C:\\AUTOEXEC.ZWO"));
        pc.HostWriteFile("C:\\ZWEIWELT.EXE", *pc.HostReadFile("C:\\SYSTEME\\ZWEIWELT.DAT"));
        uint8_t errors = 0;
        sim::RunProgram(pc, [&](zw::Machine& m) {
            zw::Console con(m);
            zw::RestoreStartFiles(m, con);
            zw::PatchStartAndIniFiles(m, con, errors, drive == 'D' ? "D:"_t : "C:"_t);
        }, {});
        EXPECT_EQ(errors, 0);
        const sim::Pc profile = Profile(drive == 'D' ? "prepared-d" : "prepared-c");
        EXPECT_EQ(pc.HostReadFile("C:\\DOS-02"), profile.HostReadFile("C:\\DOS-02"));
        for (const char* scratch : {"C:\\SYSTEME\\PFAD_DAT", "C:\\SYSTEME\\PFAD_INI", "D:\\WIN-95\\ZWKOPIE.$$$"})
            EXPECT_FALSE(pc.HostAttributes(scratch)) << scratch;
    }
}

// The INI files' scratch file is C:\SYSTEME\PFAD_INI for drive D: too: a file or directory of
// the user's named D:\PFAD_INI stays as it was, the INI files are patched all the same, and
// an old scratch file in C:\SYSTEME is gone afterwards.
TEST(PreparedStartFiles, IniScratchFileInSystemeForDriveD) {
    struct Case {
        const char* what;
        bool userDirectory;  // D:\PFAD_INI a directory, not a file
    };
    for (const Case c : {Case{"a file D:\\PFAD_INI", false}, Case{"a directory D:\\PFAD_INI", true}}) {
        SCOPED_TRACE(c.what);
        sim::Pc pc = Profile("floppy-made");
        if (c.userDirectory)
            pc.HostMkdir("D:\\PFAD_INI");
        else
            pc.HostWriteFile("D:\\PFAD_INI", "mine\r\n", 33);
        pc.HostWriteFile("C:\\SYSTEME\\PFAD_INI", "old\r\n");
        pc.PutDisketteIn("RESCUE");
        sim::RunOptions options;
        options.cwd = "C:\\SYSTEME";
        options.tail = " D D";
        ASSERT_TRUE(sim::ParseKeys("D J ENTER", options.keys));
        EXPECT_EQ(sim::RunProgram(pc, zw::RunEinbauen, options).kind, sim::Outcome::Kind::KeysRanOut);
        if (c.userDirectory) {
            EXPECT_EQ(pc.HostAttributes("D:\\PFAD_INI").value_or(0) & zw::kAttrDirectory, zw::kAttrDirectory);
        } else {
            EXPECT_EQ(pc.HostReadFile("D:\\PFAD_INI"), "mine\r\n");
            EXPECT_EQ(pc.HostAttributes("D:\\PFAD_INI"), 33);
        }
        EXPECT_FALSE(pc.HostAttributes("C:\\SYSTEME\\PFAD_INI"));
        const sim::Pc profile = Profile("prepared-d");
        for (const sim::Entry& e : profile.HostList("D:\\WIN-95"))
            if (e.name.ends_with(".INI")) {
                EXPECT_EQ(Differences(pc, profile, "D:\\WIN-95\\" + e.name), "");
            }
    }
}

// The INI files of a full drive D: stay as they were when the patched text cannot be copied
// beside them; the run ends with the disk-full error and leaves neither scratch file.
TEST(PreparedStartFiles, AFullDriveDKeepsTheIniFilesAndLeavesNoScratchFile) {
    sim::Pc pc = Profile("floppy-made");
    sim::RunProgram(pc, [](zw::Machine& m) {
        zw::Console con(m);
        uint8_t errors = 0;
        zw::RestoreStartFiles(m, con);
        zw::BuildTrees(m, con, errors, "D:"_t);
    }, {});
    const std::string win95 = "D:\\WIN-95\\";
    std::vector<std::pair<std::string, std::string>> inis;
    for (const sim::Entry& e : pc.HostList("D:\\WIN-95"))
        if (e.name.ends_with(".INI")) inis.emplace_back(win95 + e.name, *pc.HostReadFile(win95 + e.name));
    ASSERT_FALSE(inis.empty());
    pc.SetFreeBytes('D', 0);
    const sim::Outcome out = sim::RunProgram(pc, [](zw::Machine& m) {
        zw::Console con(m);
        uint8_t errors = 0;
        zw::PatchStartAndIniFiles(m, con, errors, "D:"_t);
    }, {});
    EXPECT_EQ(out.kind, sim::Outcome::Kind::Exited);
    EXPECT_EQ(out.status, zw::kErrDiskFull);
    for (const auto& [path, bytes] : inis) EXPECT_EQ(pc.HostReadFile(path), bytes) << path;
    EXPECT_FALSE(pc.HostAttributes(win95 + "ZWKOPIE.$$$"));
    EXPECT_FALSE(pc.HostAttributes("C:\\SYSTEME\\PFAD_INI"));
}

}  // namespace
