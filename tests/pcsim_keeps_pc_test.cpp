// pcsim never loses a PC, nor hangs: a save killed or failing anywhere
// leaves the old PC or the new one, a pc.ini it cannot read right is refused rather than
// written back with defaults, and a boot whose batch files run without end stops as a hang.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "tests/pcsim_command.h"
#include "tools/pcsim/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using pcsim_command::Quoted;
using pcsim_command::ReadFile;
using pcsim_command::Result;
using pcsim_command::WriteFile;

// Every file and folder of a PC folder with its bytes; the lock file is no part of the PC.
std::map<std::string, std::string> Contents(const fs::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string key = fs::relative(entry.path(), folder).string();
        if (key == "pc.lock") continue;
        contents[entry.is_directory() ? key + "/" : key] =
            entry.is_directory() ? "" : ReadFile(entry.path());
    }
    return contents;
}

// The first path in which two folders differ, or "" when they are the same.
std::string FirstDifference(const std::map<std::string, std::string>& a,
                            const std::map<std::string, std::string>& b) {
    for (const auto& [path, bytes] : a) {
        const auto it = b.find(path);
        if (it == b.end() || it->second != bytes) return path;
    }
    for (const auto& [path, bytes] : b)
        if (!a.contains(path)) return path;
    return "";
}

class PcsimKeepsPc : public testing::Test {
protected:
    pcsim::TempFolder temp_{"pcsim-keeps-pc"};
    const fs::path root_ = temp_.path();

    // pcsim with args; prefix goes before it in the shell (variables, ulimit).
    Result Run(const std::vector<std::string>& args, const std::string& prefix = "") {
        return pcsim_command::Run(PCSIM_PATH, args, root_, prefix);
    }
    std::string NewPc(const std::string& name, const std::string& profile = "plain") {
        const std::string dir = (root_ / name).string();
        EXPECT_EQ(Run({"new", dir, "--profile", profile}).status, 0) << profile;
        return dir;
    }
    std::string Copy(const std::string& from, const std::string& name) {
        const fs::path to = root_ / name;
        fs::remove_all(to);
        fs::copy(from, to, fs::copy_options::recursive);
        return to.string();
    }
};

// complete-dos switched to Windows 95 by a boot: the files of both systems renamed, the boot
// sector in hd0.img written, pc.ini changed. pcsim is killed (SIGKILL, through
// PCSIM_TEST_KILL_AT) right before each write-class host operation of its save in turn; the
// folder then loads as the old PC or as the new one, byte for byte, and boots. Before the
// journal, a kill in the save's window left a mixed PC (each file whole, but AUTOEXEC.BAT
// calling a ZWEIWELT.EXE not there yet, or IO.SYS of one system and the boot sector of the
// other).
TEST_F(PcsimKeepsPc, ASaveKilledAnywhereLeavesTheOldOrTheNewPc) {
    const std::string before = NewPc("before", "complete-dos");
    const std::vector<std::string> boot = {"boot", "", "--keys", "DOWN ENTER ENTER"};
    const auto bootOn = [&](const std::string& pc) {
        std::vector<std::string> args = boot;
        args[1] = pc;
        return args;
    };
    const std::string whole = Copy(before, "whole");
    ASSERT_EQ(Run(bootOn(whole)).status, 0);
    const auto oldPc = Contents(before), newPc = Contents(whole);
    ASSERT_NE(FirstDifference(oldPc, newPc), "");

    unsigned asOld = 0, asNew = 0;
    for (unsigned kill = 1;; ++kill) {
        ASSERT_LT(kill, 500u) << "the save never ended";
        const std::string pc = Copy(before, "killed");
        const Result killed = Run(bootOn(pc), "PCSIM_TEST_KILL_AT=" + std::to_string(kill) + " ");
        // Any command loads the folder, and the load finishes or undoes the save.
        const Result listed = Run({"ls", pc, "C:\\"});
        ASSERT_EQ(listed.status, 0) << "kill " << kill << ": " << listed.err;
        const auto now = Contents(pc);
        const bool old = FirstDifference(now, oldPc).empty();
        const bool fresh = FirstDifference(now, newPc).empty();
        EXPECT_TRUE(old || fresh) << "kill " << kill << ": neither old nor new: "
                                  << FirstDifference(now, oldPc) << " / "
                                  << FirstDifference(now, newPc);
        asOld += old;
        asNew += fresh;
        if (killed.status == 0) {
            EXPECT_TRUE(fresh);
            break;
        }
        EXPECT_EQ(killed.status, -1) << "kill " << kill << ": " << killed.err;
    }
    // The kills fell before the journal and after it.
    EXPECT_GT(asOld, 3u);
    EXPECT_GT(asNew, 3u);
    std::cout << "  kills before the save took effect: " << asOld - 1
              << ", after: " << asNew - 1 << " (and one run not killed)\n";
}

// A host disk that fills up during a switch's save (here a file size limit of 1 MB: hd0.img
// needs 3 MB): the save fails with 1 and the folder is the old PC exactly, which boots. Before,
// the renamed files were saved before hd0.img, and the next boot said "C:\IO.SYS belongs to
// Windows 95, the boot sector names MS-DOS 6.22".
TEST_F(PcsimKeepsPc, AFullHostDiskDuringASaveKeepsTheOldPc) {
    const std::string pc = NewPc("full", "complete-dos");
    const auto oldPc = Contents(pc);
    const Result full = Run({"boot", pc, "--keys", "DOWN ENTER ENTER"}, "ulimit -f 1024; trap '' XFSZ; ");
    EXPECT_EQ(full.status, 1) << full.err;
    EXPECT_EQ(FirstDifference(Contents(pc), oldPc), "");
    const Result again = Run({"boot", pc, "--keys", "DOWN ENTER ENTER"});
    EXPECT_EQ(again.status, 0) << again.out << again.err;
    EXPECT_NE(again.out.find("up: Windows 95"), std::string::npos) << again.out;
}

// `new` on a full disk fails with 1 and leaves no half PC behind that a later command would
// take: before, C/ and D/ were there without hd0.img and pc.ini, and `ls` listed them.
TEST_F(PcsimKeepsPc, NewOnAFullDiskLeavesNoHalfFolder) {
    const std::string pc = (root_ / "half").string();
    const Result made = Run({"new", pc, "--profile", "complete-dos"}, "ulimit -f 1024; trap '' XFSZ; ");
    EXPECT_EQ(made.status, 1) << made.err;
    EXPECT_NE(Run({"ls", pc, "C:\\"}).status, 0);
    // An empty folder given to new stays an empty folder.
    fs::create_directories(root_ / "empty");
    EXPECT_EQ(Run({"new", (root_ / "empty").string()}, "ulimit -f 1024; trap '' XFSZ; ").status, 1);
    EXPECT_TRUE(fs::is_directory(root_ / "empty"));
    EXPECT_TRUE(fs::is_empty(root_ / "empty"));
}

// Two `new` on one folder at once: one makes the PC, the other finds the folder taken (2).
// Before, both looked at the empty folder before either saved, and both said 0.
TEST_F(PcsimKeepsPc, TwoNewOnOneFolderAtOnceOneWins) {
    for (int round = 0; round < 8; ++round) {
        const std::string pc = (root_ / ("twice" + std::to_string(round))).string();
        const std::string one = Quoted(PCSIM_PATH) + " new " + Quoted(pc) + " --profile complete-dos";
        const std::string script = "(" + one + " 2>/dev/null; echo $? > " + Quoted(pc + ".1") + ") & (" +
                                   one + " 2>/dev/null; echo $? > " + Quoted(pc + ".2") + ") & wait";
        ASSERT_EQ(std::system(("bash -c " + Quoted(script)).c_str()), 0);
        const std::string statuses = ReadFile(pc + ".1") + ReadFile(pc + ".2");
        EXPECT_TRUE(statuses == "0\n2\n" || statuses == "2\n0\n") << "round " << round << ": " << statuses;
        EXPECT_EQ(Run({"ls", pc, "C:\\IO.SYS"}).status, 0);
    }
}

// pc.ini written with CR alone at each line's end (as an old Mac editor saves it) is read as
// lines; before, it was one comment, and the next command wrote it back with every attribute
// lost and C: of 0 bytes.
TEST_F(PcsimKeepsPc, PcIniWithCrLineEndsKeepsEverything) {
    const std::string pc = NewPc("cr", "complete-dos");
    std::string ini = ReadFile(pc + "/pc.ini");
    const std::string lf = ini;
    for (char& c : ini)
        if (c == '\n') c = '\r';
    WriteFile(pc + "/pc.ini", ini);
    const Result attributes = Run({"attrib", pc, "C:\\IO.SYS"});
    EXPECT_EQ(attributes.status, 0) << attributes.err;
    EXPECT_EQ(attributes.out, "RHSA\n");
    ASSERT_EQ(Run({"set", pc, "ctrlbreak=on"}).status, 0);
    std::string expected = lf;
    expected.replace(expected.find("ctrl-break=off"), 14, "ctrl-break=on");
    EXPECT_EQ(ReadFile(pc + "/pc.ini"), expected);
}

// A pc.ini without what every PC's has (each drive's size) is refused with 1, and the folder
// stays as it is: before, an empty or commented-out pc.ini was taken for defaults and written
// back so.
TEST_F(PcsimKeepsPc, PcIniWithoutWhatEveryPcHasIsRefused) {
    struct Case {
        const char* what;
        std::string setup;  // shell commands in the PC folder
        const char* message;
    } cases[] = {
        {"empty", ": > pc.ini", "drive.C.size"},
        {"only comments", "sed -i 's/^/# /' pc.ini", "drive.C.size"},
        {"no size of D:", "sed -i '/^drive.D.size=/d' pc.ini", "drive.D.size"},
        {"missing", "rm pc.ini", "no pc.ini"},
    };
    for (const Case& c : cases) {
        const std::string pc = NewPc(std::string("refused-") + c.what);
        ASSERT_EQ(std::system(("cd " + Quoted(pc) + " && " + c.setup).c_str()), 0) << c.what;
        const auto before = Contents(pc);
        const Result result = Run({"set", pc, "ctrlbreak=on"});
        EXPECT_EQ(result.status, 1) << c.what;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << c.what << ": " << result.err;
        EXPECT_EQ(FirstDifference(Contents(pc), before), "") << c.what;
    }
}

// The comment and blank lines a person wrote into pc.ini stay where they stand.
TEST_F(PcsimKeepsPc, PcIniCommentsStay) {
    const std::string pc = NewPc("comments");
    std::string ini = ReadFile(pc + "/pc.ini");
    ini.insert(ini.find("ctrl-break="), "\n# Unterbrechung an fuer den Test\n");
    ini.insert(ini.find("drive.C.size="), "# C: ist die alte Platte\n");
    ini += "# Ende\n";
    WriteFile(pc + "/pc.ini", ini);
    ASSERT_EQ(Run({"set", pc, "ctrlbreak=on"}).status, 0);
    std::string expected = ini;
    expected.replace(expected.find("ctrl-break=off"), 14, "ctrl-break=on");
    EXPECT_EQ(ReadFile(pc + "/pc.ini"), expected);
}

// Sizes past 64 bits were wrapped: 18446744073709552MB became 385 024 bytes.
TEST_F(PcsimKeepsPc, SizesThatOverflowAreRefused) {
    const std::string pc = NewPc("overflow");
    const std::string ini = ReadFile(pc + "/pc.ini");
    for (const std::string setting :
         {"free.C=18446744073709552MB", "drive.C.size=18446744073709552KB",
          "drive.D.free=18446744073709551616"}) {
        const Result result = Run({"set", pc, setting});
        EXPECT_EQ(result.status, 2) << setting;
    }
    EXPECT_EQ(ReadFile(pc + "/pc.ini"), ini);
}

// `shelve DIR ""` took the empty name for "the next free one" and shelved as DISK1.
TEST_F(PcsimKeepsPc, ShelveRefusesAnEmptyName) {
    const std::string pc = NewPc("shelve");
    fs::create_directories(root_ / "disk");
    WriteFile(root_ / "disk" / "README.TXT", "x");
    const auto before = Contents(pc);
    for (const std::string name : {"", "EMPTY", "disk1"}) {
        const Result result = Run({"shelve", pc, name, (root_ / "disk").string()});
        EXPECT_EQ(result.status, 2) << "'" << name << "'";
    }
    EXPECT_EQ(FirstDifference(Contents(pc), before), "");
}

// X.BAT starts Y.BAT without CALL and Y.BAT starts X.BAT: on MS-DOS this runs for ever (a
// batch file named without CALL replaces the one that names it, so nothing piles up and
// nothing ends it). pcsim's boot stops it after --limit seconds of the command interpreter's
// own work as a hang, status 4, as a run past its limit does; before, it hung for good.
TEST_F(PcsimKeepsPc, BatchFilesChainingForEverStopAsAHang) {
    const std::string pc = NewPc("chain");
    WriteFile(root_ / "x.bat", "@ECHO OFF\r\nY\r\n");
    WriteFile(root_ / "y.bat", "X\r\n");
    WriteFile(root_ / "autoexec.bat", "@ECHO OFF\r\nX\r\n");
    ASSERT_EQ(Run({"put", pc, "C:\\X.BAT", (root_ / "x.bat").string()}).status, 0);
    ASSERT_EQ(Run({"put", pc, "C:\\Y.BAT", (root_ / "y.bat").string()}).status, 0);
    ASSERT_EQ(Run({"put", pc, "C:\\AUTOEXEC.BAT", (root_ / "autoexec.bat").string()}).status, 0);
    const Result boot = Run({"boot", pc, "--limit", "1"}, "timeout 30 ");
    EXPECT_EQ(boot.status, 4) << boot.out << boot.err;
    EXPECT_NE(boot.out.find("hangs"), std::string::npos) << boot.out;
    EXPECT_EQ(Run({"boot", pc, "--limit", "0"}).status, 2);
}

}  // namespace
