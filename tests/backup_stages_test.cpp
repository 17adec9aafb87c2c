// The installer's backup stages on floppy-made, with the stages between them stood in for by
// host writes of what the hand-built prepared-c and prepared-d hold: every file they write
// compared with those profiles, the boot-sector file read back, the guard batch files, the
// floppy test that only the rescue floppy ends, a full disk, and a power cut after every write.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "common/disk/catalogue.h"
#include "common/disk/marker_files.h"
#include "common/rescue_floppy_test.h"
#include "installer/backup_on_c.h"
#include "installer/backup_to_floppy.h"
#include "installer/dosshell_bat.h"
#include "installer/guard_files.h"
#include "installer/installer.h"
#include "platform/sim/pc.h"
#include "platform/sim/run.h"
#include "simulation/boot/system_boot.h"
#include "simulation/profiles/profiles.h"
#include "simulation/sweeps/power_cut_sweep.h"
#include "tests/backup_paths.h"
#include "tests/kit/changed_exactly.h"
#include "tests/screen_probe.h"

namespace {

using namespace zw::literals;
using Kind = sim::Outcome::Kind;

// The stages in the order the sequence runs them, each with what it writes after it.
enum class Stage { OnC, ToFloppy, Prepared };

sim::Pc Prepared(char drive) {
    sim::Pc pc;
    sim::MakeProfile(drive == 'D' ? "prepared-d" : "prepared-c", pc);
    pc.PutDisketteIn("RESCUE");
    return pc;
}

sim::RunOptions InSysteme() {
    sim::RunOptions options;
    options.cwd = "C:\\SYSTEME";
    return options;
}

void CopyHost(sim::Pc& to, const sim::Pc& from, const std::string& path) {
    to.HostWriteFile(path, *from.HostReadFile(path), *from.HostAttributes(path));
}

// floppy-made with the rescue floppy in A:, brought to where the sequence calls stage: the
// user's start files back and DOSSHELL.BAT in the copied tree (what the start-file set and the
// tree copy leave), and for the last stage the start files as the path patcher leaves them.
// optionalFiles false: without C:\DBLSPACE.BIN and C:\WINA20.386.
sim::Pc AtStage(Stage stage, char drive, bool optionalFiles = true) {
    sim::Pc pc;
    sim::MakeProfile("floppy-made", pc);
    pc.PutDisketteIn("RESCUE");
    for (const char* name : {"CONFIG", "AUTOEXEC"}) {
        const std::string base = std::string("C:\\") + name;
        const std::string live = base + (name[0] == 'C' ? ".SYS" : ".BAT");
        pc.HostWriteFile(live, *pc.HostReadFile(base + ".ZWO"), *pc.HostAttributes(base + ".ZWO"));
        pc.HostRemove(base + ".ZWO");
    }
    pc.HostWriteFile(std::string(1, drive) + ":\\DOS-7\\DOSSHELL.BAT", *pc.HostReadFile("C:\\DOS\\DOSSHELL.BAT"));
    if (!optionalFiles) {
        pc.HostRemove("C:\\DBLSPACE.BIN");
        pc.HostRemove("C:\\WINA20.386");
    }
    if (stage == Stage::OnC) return pc;
    const sim::Outcome out = sim::RunProgram(pc, [&](zw::Machine& m) {
        zw::Installer in(m);
        in.drive.Assign(drive == 'D' ? "D:"_t : "C:"_t);
        in.startDirectory.Assign(zw::kDirSystemeC);
        zw::BackUpOnC(in);
        if (stage == Stage::Prepared) {
            zw::CopyBackupsToFloppy(in);
            zw::WriteMarkerFile(m, zw::kDirSystemeA, "002"_t);
        }
    }, InSysteme());
    EXPECT_EQ(out.kind, Kind::Exited);
    if (stage == Stage::Prepared) {
        const sim::Pc prepared = Prepared(drive);
        for (const char* path : {"C:\\CONFIG.SYS", "C:\\AUTOEXEC.BAT", "C:\\DOS-02"}) CopyHost(pc, prepared, path);
    }
    return pc;
}

// The stage's own work, as the sequence calls it after the progress frame.
sim::ProgramEntry StageProgram(Stage stage, char drive) {
    return [stage, drive](zw::Machine& m) {
        zw::Installer in(m);
        in.drive.Assign(drive == 'D' ? "D:"_t : "C:"_t);
        in.startDirectory.Assign(zw::kDirSystemeC);
        switch (stage) {
            case Stage::OnC: zw::BackUpOnC(in); break;
            case Stage::ToFloppy:
                zw::CopyBackupsToFloppy(in);
                zw::WriteMarkerFile(m, zw::kDirSystemeA, "002"_t);
                break;
            case Stage::Prepared:
                zw::WriteDosshellBat(in);
                zw::CopyPreparedStartFiles(in);
                zw::WriteMarkerFile(m, zw::kDirSystemeA, "002"_t);
                break;
        }
    };
}

// All three stages in turn.
sim::Pc AfterAllStages(char drive, bool optionalFiles = true) {
    sim::Pc pc = AtStage(Stage::Prepared, drive, optionalFiles);
    EXPECT_EQ(sim::RunProgram(pc, StageProgram(Stage::Prepared, drive), InSysteme()).kind, Kind::Exited);
    return pc;
}

// Every file the three stages write as the hand-built profiles hold it, and a few of the
// stages' rules besides.
TEST(BackupStages, WriteWhatThePreparedProfilesHold) {
    for (const char drive : {'C', 'D'}) {
        SCOPED_TRACE(std::string(1, drive));
        sim::Pc pc = AfterAllStages(drive);
        const kit::DiskSnapshot ours = kit::TakeSnapshot(pc);
        const std::string dosshell = std::string(1, drive) + ":\\DOS-7\\DOSSHELL.BAT";
        const auto ofTheStages = [&](const std::string& path) {
            return backup_paths::WrittenByTheBackups(path) || path == dosshell;
        };
        size_t written = 0;
        for (const auto& [path, entry] : ours.entries) written += ofTheStages(path);
        EXPECT_GT(written, 30u);
        // From the profile's disk to the stages' one.
        std::vector<kit::DiskChange> differences;
        for (const kit::DiskChange& change : kit::ChangesBetween(kit::TakeSnapshot(Prepared(drive)), ours))
            if (ofTheStages(change.path)) differences.push_back(change);
        EXPECT_EQ(kit::Describe(differences), "none");
        EXPECT_EQ(pc.HostReadFile("A:\\SYSTEME\\DOS-01-A"), pc.HostReadFile("C:\\SYSTEME\\DOS-01-A"));
        EXPECT_EQ(pc.HostReadFile("A:\\SYSTEME\\DOS-02-W"), pc.HostReadFile("C:\\AUTOEXEC.BAT"));
        EXPECT_FALSE(pc.HostAttributes("A:\\SYSTEME\\NOTKENN.001"));
        EXPECT_EQ(pc.HostAttributes("A:\\SYSTEME\\BOOT-DOS.\xC4\xC4\xC4"), 0x27);
        EXPECT_EQ(pc.HostAttributes("C:\\SYSTEME\\DOS-04"), 0x27);
        EXPECT_NE(pc.HostReadFile("C:\\SYSTEME\\DOS-02"), pc.HostReadFile("C:\\SYSTEME\\DOS-02-A"));
        EXPECT_EQ(pc.HostReadFile("C:\\SYSTEME\\DOS-02"), pc.HostReadFile("C:\\DOS-02"));
        const std::string shell = *pc.HostReadFile(std::string(1, drive) + ":\\DOS-7\\DOSSHELL.BAT");
        EXPECT_TRUE(shell.starts_with(std::string("@") + drive + ":\r\n@CD\\\r\n@CD DOS-7\r\n")) << shell;
        EXPECT_TRUE(shell.ends_with(":END\r\n@BREAK=ON\r\n")) << shell;
        for (const char* tool : {"DBLSPACE", "SCANDISK", "DEFRAG"}) {
            const std::string base = std::string("C:\\DOS\\") + tool;
            EXPECT_FALSE(pc.HostAttributes(base + ".EXE"));
            EXPECT_EQ(pc.HostReadFile(base + ".EX-"), Prepared(drive).HostReadFile(base + ".EX-"));
        }
    }
}

// Without the two optional boot files, reserve markers stand in for them in all three places.
TEST(BackupStages, ReserveMarkersForMissingOptionalFiles) {
    sim::Pc pc = AfterAllStages('C', false);
    for (const char* base : {"C:\\SYSTEME\\DOS-0", "C:\\DOS-0", "A:\\SYSTEME\\DOS-0"})
        for (const char slot : {'6', '7'}) {
            const std::string path = std::string(base) + slot;
            EXPECT_FALSE(pc.HostAttributes(path)) << path;
            const auto bytes = pc.HostReadFile(path + "R");
            ASSERT_TRUE(bytes) << path << "R";
            EXPECT_TRUE(bytes->starts_with("      DIESE ZWEIWETT-RESERVE-KENNDATEI BITTE NICHT L\x99SCHEN.\r\n"))
                << path;
        }
}

// A second backup on C: over the first replaces its read-only, hidden and system backups and
// the read-only boot-sector file, and the tools already renamed stay renamed.
TEST(BackupStages, ASecondBackupOverwritesTheFirst) {
    sim::Pc pc = AtStage(Stage::ToFloppy, 'C');
    const kit::DiskSnapshot first = kit::TakeSnapshot(pc);
    const sim::Outcome out = sim::RunProgram(pc, StageProgram(Stage::OnC, 'C'), InSysteme());
    EXPECT_EQ(out.kind, Kind::Exited);
    EXPECT_TRUE(kit::ChangedExactly(first, kit::TakeSnapshot(pc)));
    EXPECT_EQ(pc.HostAttributes("C:\\SYSTEME\\DOS-05"), 0x27);
}

// Each guard's rule of "─" stands under the words it marks in the line above, and every line
// ends with CR LF; an earlier run's read-only guard and .EX- name do not stop a second one.
TEST(BackupStages, GuardBatchFiles) {
    struct Case {
        const char* tool;
        int lines;
        const char* underlined;
    };
    const Case cases[] = {
        {"DBLSPACE", 15, "PC ZWEIWELT IST MIT DEM DBLSPACE- UND DRIVESPACE AUFRUF ZERST\x99RT."},
        {"SCANDISK", 12, "SCANDISK von Windows-95"},
        {"DEFRAG", 12, "DEFRAG von Windows-95"},
    };
    sim::Pc pc;
    sim::MakeProfile("floppy-made", pc);
    pc.HostRemove("C:\\DOS\\DEFRAG.EXE");
    pc.HostWriteFile("C:\\DOS\\DEFRAG.EX-", "earlier");
    pc.HostWriteFile("C:\\DOS\\DEFRAG.BAT", "earlier", 0x21);
    EXPECT_EQ(sim::RunProgram(pc, [](zw::Machine& m) { zw::WriteGuardFiles(m); }, InSysteme()).kind, Kind::Exited);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        const std::string path = std::string("C:\\DOS\\") + c.tool + ".BAT";
        EXPECT_EQ(pc.HostAttributes(path), 0x20);
        const std::string text = *pc.HostReadFile(path);
        std::vector<std::string> lines;
        for (size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
            lines.push_back(text.substr(at, end - at));
        ASSERT_EQ(int(lines.size()), c.lines);
        EXPECT_TRUE(text.ends_with("PAUSE >NUL\r\n"));
        EXPECT_EQ(lines[0], "ECHO OFF");
        for (size_t i = 1; i < lines.size(); ++i) {
            const size_t rule = lines[i].find('\xC4');
            if (rule == std::string::npos) continue;
            EXPECT_EQ(lines[i - 1].find(c.underlined), rule);
            EXPECT_EQ(lines[i].size() - rule, std::string(c.underlined).size());
        }
    }
    EXPECT_EQ(pc.HostReadFile("C:\\DOS\\DEFRAG.EX-"), "earlier");
}

// The saved boot-sector file is read back: bytes that do not come back as the sector end the
// installer with 29 before anything else is written.
TEST(BackupStages, BootSectorFileThatDoesNotReadBackEndsWith29) {
    sim::Pc pc = AtStage(Stage::OnC, 'C');
    const kit::DiskSnapshot before = kit::TakeSnapshot(pc);
    pc.GarbleWrite(pc.CallCount(sim::Service::WriteFile) + 1);
    const sim::Outcome out = sim::RunProgram(pc, StageProgram(Stage::OnC, 'C'), InSysteme());
    EXPECT_EQ(out.kind, Kind::Exited);
    EXPECT_EQ(out.status, 29);
    EXPECT_TRUE(kit::ChangedExactly(before, kit::TakeSnapshot(pc),
                                    {{kit::DiskChange::Kind::Added, "C:\\SYSTEME\\BOOT-DOS.\xC4\xC4\xC4", 0x27}}));
}

// The floppy copies wait for the rescue floppy: no key leaves the test (ESC only explains
// why), nothing is written to A: until the floppy is in.
TEST(BackupStages, TheFloppyTestCannotBeLeft) {
    sim::Pc pc = AtStage(Stage::ToFloppy, 'C');
    pc.TakeDisketteOut("RESCUE");
    const auto program = [](zw::Machine& m) {
        zw::Console con(m);
        zw::RequireRescueFloppy(m, con);
        StageProgram(Stage::ToFloppy, 'C')(m);
    };
    sim::RunOptions options = InSysteme();
    ASSERT_TRUE(sim::ParseKeys("ESC F5 ENTER SPACE X ESC", options.keys, &options.swaps));
    EXPECT_EQ(sim::RunProgram(pc, program, options).kind, Kind::KeysRanOut);
    // ESC shows why there is no way out; the space bar tests the drive again.
    EXPECT_NE(sim::ScreenAsUtf8(pc.Screen()).find("Der Installationsabbruch wird nur in Ihrem Interesse verhindert."),
              std::string::npos);
    pc.PutDisketteIn("RESCUE");
    EXPECT_FALSE(pc.HostAttributes("A:\\SYSTEME\\DOS-03"));
    EXPECT_FALSE(pc.HostAttributes("A:\\SYSTEME\\NOTKENN.002"));
    pc.TakeDisketteOut("RESCUE");

    options.keys.clear();
    options.swaps.clear();
    ASSERT_TRUE(sim::ParseKeys("ESC DISK-IN:RESCUE SPACE", options.keys, &options.swaps));
    EXPECT_EQ(sim::RunProgram(pc, program, options).kind, Kind::Exited);
    EXPECT_TRUE(pc.HostAttributes("A:\\SYSTEME\\DOS-03"));
    EXPECT_TRUE(pc.HostAttributes("A:\\SYSTEME\\NOTKENN.002"));
}

// The user's start files and MS-DOS's boot files, and every file of C:\DOS under its own name
// or its .EX- name, with their bytes.
std::string UsersFilesHarmed(const kit::DiskSnapshot& before, const kit::DiskSnapshot& after) {
    std::string harmed;
    for (const auto& [path, entry] : before.entries) {
        const bool users = path.starts_with("C:\\DOS\\") || path.starts_with("C:\\WINDOWS\\") ||
                           path.find('\\', 3) == std::string::npos;
        if (!users || (entry.attributes & zw::kAttrDirectory)) continue;
        auto now = after.entries.find(path);
        if (now == after.entries.end() && path.ends_with(".EXE"))
            now = after.entries.find(path.substr(0, path.size() - 1) + "-");
        if (now == after.entries.end() || now->second.bytes != entry.bytes) harmed += sim::Cp437ToUtf8(path) + "; ";
    }
    return harmed;
}

// A disk that fills during the backup on C: ends the installer with 39 (disk full) and takes
// nothing of the user's.
TEST(BackupStages, FullDiskEndsWith39AndKeepsTheUsersFiles) {
    for (const uint32_t free : {0u, 16'384u, 65'536u}) {
        SCOPED_TRACE(free);
        sim::Pc pc = AtStage(Stage::OnC, 'C');
        pc.SetFreeBytes('C', free);
        const kit::DiskSnapshot before = kit::TakeSnapshot(pc);
        const sim::Outcome out = sim::RunProgram(pc, StageProgram(Stage::OnC, 'C'), InSysteme());
        EXPECT_EQ(out.kind, Kind::Exited);
        EXPECT_EQ(out.status, 39);
        EXPECT_EQ(UsersFilesHarmed(before, kit::TakeSnapshot(pc)), "");
    }
}

// A boot after the cut: the programs of the start files end at once; what counts is that
// MS-DOS comes up.
bool Boots(sim::Pc& pc, std::string& last) {
    if (pc.settings().diskette != sim::Diskette::None) pc.TakeDisketteOut();
    const pcsim::ProgramRunner exitAtOnce = [](sim::Pc&, const std::string&, const std::string&, const std::string&,
                                               const std::string&, pcsim::KeyScript&) { return pcsim::ProgramRun{}; };
    const pcsim::BootReport boot = pcsim::BootPc(pc, {}, exitAtOnce);
    last = boot.events.empty() ? "" : boot.events.back();
    return boot.kind == pcsim::BootReport::Kind::Up;
}

// Every user start file of the stage's start (CONFIG.SYS, AUTOEXEC.BAT, the INI files) in at
// least one readable file of C: or the rescue floppy with the same bytes.
std::string StartFilesLost(const kit::DiskSnapshot& before, const kit::DiskSnapshot& after) {
    std::string lost;
    for (const auto& [path, entry] : before.entries) {
        const bool startFile = path == "C:\\CONFIG.SYS" || path == "C:\\AUTOEXEC.BAT" || path.ends_with(".INI");
        if (!startFile) continue;
        bool kept = false;
        for (const auto& [otherPath, other] : after.entries)
            kept = kept || (!(other.attributes & zw::kAttrDirectory) && other.bytes == entry.bytes);
        if (!kept) lost += sim::Cp437ToUtf8(path) + "; ";
    }
    return lost;
}

TEST(BackupStages, PowerCutAfterEveryWrite) {
    struct Case {
        Stage stage;
        const char* name;
    };
    const Case cases[] = {{Stage::OnC, "backup on C:"},
                          {Stage::ToFloppy, "copies to the floppy, level 002 on A:"},
                          {Stage::Prepared, "DOSSHELL.BAT, the prepared start files, level 002 on A:"}};
    // Only DOSSHELL.BAT's place depends on the drive, and it is written the same way on D:.
    const char drive = 'C';
    for (const Case& c : cases) {
            const auto check = [](sim::Pc& pc, const kit::DiskSnapshot& before) {
                kit::CheckFinding finding;
                // The floppy is read with the rest before the boot takes it out.
                const std::string lost = StartFilesLost(before, kit::TakeSnapshot(pc));
                std::string last;
                const bool boots = Boots(pc, last);
                finding.ok = lost.empty() && boots;
                finding.found = std::string(boots ? "starts" : "DOES NOT START (" + last + ")") + "; start files " +
                                (lost.empty() ? "all kept" : "LOST: " + lost);
                return finding;
            };
            const kit::SweepResult sweep = kit::SweepPowerCuts([&] { return AtStage(c.stage, drive); },
                                                               StageProgram(c.stage, drive), InSysteme(), check);
            std::cout << "drive " << drive << ", " << c.name << ": " << sweep.writeCalls << " write-class calls\n"
                      << sweep.Table();
            EXPECT_TRUE(sweep.ok()) << sweep.Table();
            EXPECT_GT(sweep.writeCalls, 5u);
        }
}

}  // namespace
