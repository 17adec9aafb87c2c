// pcsim win95-setup: what it leaves on a prepared PC, measured against the complete-w95
// profile the switcher's tests start from; pcsim win95-remove, which takes Windows 95 out of
// the tree again; and the folders each refuses without writing.
#include <gtest/gtest.h>

#include <filesystem>

#include "simulation/profiles/profiles.h"
#include "tests/boot_round_trip.h"
#include "tests/kit/changed_exactly.h"
#include "tools/pcsim/windows95_removal.h"
#include "tools/pcsim/windows95_setup.h"

namespace {

namespace fs = std::filesystem;

// Every file the set-up writes, renames or removes stands afterwards as in the profile of a
// completed PC with Windows 95 active, but two: the profile's AUTOEXEC.BAT has the call line
// first, as the guard leaves it, and its Windows 95 has no SCANDISK.LOG. The boot sector is
// the profile's too.
TEST(Win95Setup, LeavesWhatTheCompletedProfileHas) {
    sim::Pc pc, complete;
    ASSERT_TRUE(sim::MakeProfile("prepared-c", pc));
    ASSERT_TRUE(sim::MakeProfile("complete-w95", complete));
    const kit::DiskSnapshot prepared = kit::TakeSnapshot(pc);
    std::string error;
    ASSERT_EQ(pcsim::PreparedDrive(pc, error), 'C');
    ASSERT_EQ(pcsim::SetupRefusal(pc, 'C'), "");
    pcsim::SetUpWindows95(pc, {});
    const kit::DiskSnapshot setUp = kit::TakeSnapshot(pc);
    const kit::DiskSnapshot profile = kit::TakeSnapshot(complete);

    const std::vector<kit::DiskChange> changes = kit::ChangesBetween(prepared, setUp);
    EXPECT_GT(changes.size(), 20u) << "the COMMAND directory alone has 15 files";
    for (const kit::DiskChange& change : changes) {
        if (change.kind == kit::DiskChange::Kind::BootSector) continue;
        const auto now = setUp.entries.find(change.path);
        const auto there = profile.entries.find(change.path);
        if (change.path == "C:\\AUTOEXEC.BAT" || change.path == "C:\\SCANDISK.LOG") continue;
        ASSERT_EQ(now == setUp.entries.end(), there == profile.entries.end()) << change.path;
        if (now == setUp.entries.end()) continue;
        EXPECT_EQ(now->second.bytes, there->second.bytes) << change.path;
        EXPECT_EQ(now->second.attributes, there->second.attributes) << change.path;
    }
    EXPECT_EQ(setUp.bootSector, profile.bootSector);
    EXPECT_EQ(setUp.entries.at("C:\\AUTOEXEC.BAT").bytes,
              "@ECHO OFF\r\nSET PATH=C:\\WIN-95;C:\\WIN-95\\COMMAND\r\nZWEIWELT ZWEIWELT\r\n"
              "KEYB GR,,C:\\WIN-95\\COMMAND\\KEYBOARD.SYS\r\n");
}

// Taken out of a completed PC with MS-DOS active, Windows 95 leaves the tree as the installer
// prepared it: the COMMAND directory goes with its files and nothing else changes, so the
// set-up could run into it again.
TEST(Win95Remove, TakesOutTheCommandDirectoryAlone) {
    sim::Pc pc, prepared;
    ASSERT_TRUE(sim::MakeProfile("complete-dos", pc));
    ASSERT_TRUE(sim::MakeProfile("prepared-c", prepared));
    const kit::DiskSnapshot before = kit::TakeSnapshot(pc);
    ASSERT_EQ(pcsim::RemovalRefusal(pc, 'C'), "");
    pcsim::RemoveWindows95(pc, 'C');
    const kit::DiskSnapshot after = kit::TakeSnapshot(pc);

    std::vector<kit::DiskChange> expected;
    for (const auto& [path, entry] : before.entries)
        if (path.starts_with("C:\\WIN-95\\COMMAND")) expected.push_back({kit::DiskChange::Kind::Removed, path});
    EXPECT_EQ(expected.size(), 16u) << "the directory and its 15 files";
    EXPECT_TRUE(kit::ChangedExactly(before, after, expected));
    const kit::DiskSnapshot tree = kit::TakeSnapshot(prepared);
    for (const auto& [path, entry] : after.entries) {
        if (!path.starts_with("C:\\WIN-95") || path.ends_with(".INI")) continue;
        EXPECT_TRUE(tree.entries.count(path) && tree.entries.at(path).bytes == entry.bytes) << path;
    }
    EXPECT_EQ(pcsim::SetupRefusal(pc, 'C'), "");
}

// A folder the set-up or the removal cannot run on: one line on stderr, status 2, the folder
// as it was.
TEST(Win95SetupAndRemove, RefuseWithoutWriting) {
    struct Case {
        const char* command;
        const char* profile;
        const char* change;  // "" or a file written into the profile first
        const char* drive;   // "" or the --drive value
        const char* message; // after "pcsim: DIR: ", or whole when it starts with "pcsim:"
    };
    const Case cases[] = {
        {"win95-setup", "plain", "", "", "not prepared for Windows 95: no C:\\SYSTEME\\NOTKENN.CCC or NOTKENN.DDD"},
        {"win95-setup", "prepared-c", "C:\\SYSTEME\\NOTKENN.DDD", "",
         "both C:\\SYSTEME\\NOTKENN.CCC and NOTKENN.DDD are there; give --drive C|D"},
        {"win95-setup", "prepared-c", "", "D", "not prepared for Windows 95: no D:\\DOS-7"},
        {"win95-setup", "prepared-c", "", "E", "pcsim: --drive takes C or D, not E"},
        {"win95-setup", "complete-dos", "", "", "Windows 95 is set up in C:\\WIN-95 already"},
        {"win95-setup", "prepared-d", "C:\\IO.SYS", "",
         "C:\\IO.SYS is not MS-DOS's; the set-up runs over an active MS-DOS"},
        {"win95-remove", "plain", "", "", "not prepared for Windows 95: no C:\\SYSTEME\\NOTKENN.CCC or NOTKENN.DDD"},
        {"win95-remove", "prepared-c", "", "", "Windows 95 is not set up in C:\\WIN-95"},
        {"win95-remove", "complete-dos", "", "D", "Windows 95 is not set up in D:\\WIN-95"},
        {"win95-remove", "complete-dos", "", "E", "pcsim: --drive takes C or D, not E"},
        {"win95-remove", "complete-w95", "", "", "Windows 95 is the active system; switch to MS-DOS first"},
        {"win95-remove", "complete-dos", "C:\\MSDOS.SYS", "",
         "C:\\MSDOS.SYS is not MS-DOS's; Windows 95 is taken out over an active MS-DOS"},
    };
    const fs::path scratch = fs::temp_directory_path() / ("win95_setup_test." + std::to_string(::getpid()));
    for (const Case& c : cases) {
        fs::remove_all(scratch);
        fs::create_directories(scratch);
        const std::string folder = (scratch / "pc").string();
        sim::Pc pc;
        ASSERT_TRUE(sim::MakeProfile(c.profile, pc));
        if (*c.change) pc.HostWriteFile(c.change, "synthetic bytes of no system\r\n");
        fs::create_directories(folder);
        pc.SaveFolder(folder);
        const kit::DiskSnapshot before = kit::TakeSnapshot(sim::Pc::LoadFolder(folder));

        const std::string drive = *c.drive ? std::string(" --drive ") + c.drive : "";
        const boot_test::Boot out =
            boot_test::RunPcsim(PCSIM_PATH, std::string(c.command) + " " + folder + drive, scratch);
        const std::string message = c.message;
        SCOPED_TRACE(c.command);
        EXPECT_EQ(out.status, 2) << message;
        EXPECT_EQ(out.out, (message.starts_with("pcsim:") ? message : "pcsim: " + folder + ": " + message) + "\n");
        EXPECT_TRUE(kit::ChangedExactly(before, kit::TakeSnapshot(sim::Pc::LoadFolder(folder)))) << message;
    }
    fs::remove_all(scratch);
}

}  // namespace
