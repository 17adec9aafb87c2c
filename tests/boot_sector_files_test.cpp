// Saving the live boot sector to its file and loading the other system's file onto the disk.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "common/disk/boot_sector_files.h"
#include "common/disk/catalogue.h"
#include "platform/sim/pc.h"
#include "platform/sim/profiles/profiles.h"
#include "platform/sim/run.h"

namespace {

using namespace zw;

const std::string kBootDos = "C:\\SYSTEME\\BOOT-DOS.\xC4\xC4\xC4";
const std::string kBootW95 = "C:\\SYSTEME\\BOOT-W95.\xC4\xC4\xC4";

std::string Bytes(const std::array<uint8_t, 512>& sector) {
    return std::string(reinterpret_cast<const char*>(sector.data()), sector.size());
}

// The routine under test runs as a program so that an end with an I/O error is seen.
uint8_t g_error;
bool g_installerForm;

void SaveProgram(Machine& pc) {
    Console con(pc);
    SectorBuffer sector;
    sector.Zero();
    SaveLiveBootSector(pc, con, sector, kSwitcherSystemTexts, g_error, g_installerForm);
    EndProgram(pc, 0);
}

void LoadProgram(Machine& pc) {
    SectorBuffer sector;
    sector.Zero();
    LoadAndWriteTargetBootSector(pc, sector, kSystemMsDos, g_error);
    EndProgram(pc, 0);
}

sim::Outcome RunRoutine(sim::Pc& pc, sim::ProgramEntry entry, uint8_t errorBefore = 77,
                 bool installerForm = false) {
    g_error = errorBefore;
    g_installerForm = installerForm;
    return sim::RunProgram(pc, entry, {});
}

sim::Pc PcWith(const std::array<uint8_t, 512>& sector) {
    sim::Pc pc;
    pc.WriteBootSector(sector);
    return pc;
}

TEST(SaveLiveBootSector, WritesTheSectorJustReadAndMarksTheFile) {
    sim::Pc pc = PcWith(sim::Windows95BootSector());
    const sim::Outcome out = RunRoutine(pc, SaveProgram);
    ASSERT_EQ(out.kind, sim::Outcome::Kind::Exited);
    EXPECT_EQ(g_error, kBootFileOk);
    EXPECT_EQ(pc.HostReadFile(kBootW95), Bytes(sim::Windows95BootSector()));
    EXPECT_EQ(pc.HostAttributes(kBootW95), 39);
    EXPECT_FALSE(pc.HostAttributes(kBootDos)) << "only the active system's file";
    EXPECT_EQ(pc.CallCount(sim::Service::WriteFile), 512u) << "one byte per call";
}

TEST(SaveLiveBootSector, ReadOnlyFileIsOverwritten) {
    sim::Pc pc = PcWith(sim::MsDosBootSector());
    pc.HostWriteFile(kBootDos, std::string(512, 'o'), 39);
    ASSERT_EQ(RunRoutine(pc, SaveProgram).kind, sim::Outcome::Kind::Exited);
    EXPECT_EQ(g_error, kBootFileOk);
    EXPECT_EQ(pc.HostReadFile(kBootDos), Bytes(sim::MsDosBootSector()));
    EXPECT_EQ(pc.HostAttributes(kBootDos), 39);
}

TEST(SaveLiveBootSector, CreateFailuresByProgramForm) {
    struct Case {
        const char* what;
        bool fileExists;
        bool installerForm;
        uint8_t error;
    };
    const Case cases[] = {
        {"existing file, switcher", true, false, kBootFileNotRecreated},
        {"new file, switcher", false, false, kBootFileNotCreated},
        {"new file, installer", false, true, kBootFileNotRecreated},
    };
    for (const Case& c : cases) {
        sim::Pc pc = PcWith(sim::MsDosBootSector());
        pc.HostMkdir("C:\\SYSTEME");
        if (c.fileExists) pc.HostWriteFile(kBootDos, "old", 39);
        pc.FailCall(sim::Service::CreateFile, 1, kErrAccessDenied);
        ASSERT_EQ(RunRoutine(pc, SaveProgram, 0, c.installerForm).kind, sim::Outcome::Kind::Exited) << c.what;
        EXPECT_EQ(g_error, c.error) << c.what;
    }
}

TEST(SaveLiveBootSector, UnrecognisedSystemLeavesTheErrorAndSaysSo) {
    sim::Pc pc;  // zero sector
    (void)pc.ChangeDirectory("C:\\");
    ASSERT_EQ(RunRoutine(pc, SaveProgram, 77).kind, sim::Outcome::Kind::Exited);
    EXPECT_EQ(g_error, 77);
    EXPECT_NE(sim::ScreenAsUtf8(pc.Screen()).find("Dieses Betriebssytem wurde nicht erkannt."),
              std::string::npos);
    EXPECT_FALSE(pc.HostAttributes("C:\\SYSTEME"));
}

TEST(SaveLiveBootSector, CreatesSystemeAndGoesBackToTheDirectory) {
    sim::Pc pc = PcWith(sim::MsDosBootSector());
    pc.HostMkdir("C:\\DOS");
    sim::RunOptions options;
    options.cwd = "C:\\DOS";
    g_error = 77;
    ASSERT_EQ(sim::RunProgram(pc, SaveProgram, options).kind, sim::Outcome::Kind::Exited);
    EXPECT_EQ(g_error, kBootFileOk);
    EXPECT_TRUE(pc.HostReadFile(kBootDos));
    char dir[64];
    ASSERT_TRUE(pc.GetCurrentDirectory(3, dir).ok());
    EXPECT_STREQ(dir, "DOS");
}

TEST(SaveLiveBootSector, FullDiskEndsWithDiskFull) {
    sim::Pc pc = PcWith(sim::MsDosBootSector());
    pc.HostMkdir("C:\\SYSTEME");
    pc.SetFreeBytes('C', 0);
    const sim::Outcome out = RunRoutine(pc, SaveProgram);
    ASSERT_EQ(out.kind, sim::Outcome::Kind::Exited);
    EXPECT_EQ(out.status, kErrDiskFull);
}

TEST(LoadAndWriteTargetBootSector, WritesTheOtherSystemsSector) {
    sim::Pc pc = PcWith(sim::MsDosBootSector());
    pc.HostWriteFile(kBootW95, Bytes(sim::Windows95BootSector()), 39);
    ASSERT_EQ(RunRoutine(pc, LoadProgram, 0).kind, sim::Outcome::Kind::Exited);
    EXPECT_EQ(g_error, 0);
    EXPECT_EQ(Bytes(pc.ReadBootSector()), Bytes(sim::Windows95BootSector()));
    EXPECT_EQ(pc.HostAttributes(kBootW95), 34);
}

TEST(LoadAndWriteTargetBootSector, MissingFileWritesNothing) {
    sim::Pc pc = PcWith(sim::MsDosBootSector());
    ASSERT_EQ(RunRoutine(pc, LoadProgram, 0).kind, sim::Outcome::Kind::Exited);
    EXPECT_EQ(g_error, kBootFileNotOpened);
    EXPECT_EQ(Bytes(pc.ReadBootSector()), Bytes(sim::MsDosBootSector()));
}

TEST(LoadAndWriteTargetBootSector, ShortFileEndsWithEndOfFileBeforeWriting) {
    sim::Pc pc = PcWith(sim::MsDosBootSector());
    pc.HostWriteFile(kBootW95, std::string(511, 'W'), 39);
    const sim::Outcome out = RunRoutine(pc, LoadProgram, 0);
    ASSERT_EQ(out.kind, sim::Outcome::Kind::Exited);
    EXPECT_EQ(out.status, kErrHandleEof);
    EXPECT_EQ(Bytes(pc.ReadBootSector()), Bytes(sim::MsDosBootSector()));
}

}  // namespace
