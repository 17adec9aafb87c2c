// Saving the live boot sector to its file and loading the other system's file onto the disk.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <initializer_list>
#include <string>

#include "common/disk/boot_sector_files.h"
#include "common/disk/catalogue.h"
#include "common/screen/boot_file_report.h"
#include "platform/sim/pc.h"
#include "simulation/profiles/profiles.h"
#include "platform/sim/run.h"
#include "tests/kit/sectors.h"

namespace {

using namespace zw;

const std::string kBootDos = "C:\\SYSTEME\\BOOT-DOS.\xC4\xC4\xC4";
const std::string kBootW95 = "C:\\SYSTEME\\BOOT-W95.\xC4\xC4\xC4";

std::string Bytes(const std::array<uint8_t, 512>& sector) {
    return std::string(reinterpret_cast<const char*>(sector.data()), sector.size());
}

// The routines under test run as programs so that an end with an I/O error is seen.
sim::Outcome RunSave(sim::Pc& pc, BootFileResult& result,
                     CreateFailureCodes codes = CreateFailureCodes::kByExistence,
                     const sim::RunOptions& options = {}) {
    return sim::RunProgram(pc, [&](Machine& m) {
        SectorBuffer sector;
        sector.Zero();
        result = SaveLiveBootSector(m, sector, kSwitcherSystemTexts, codes);
    }, options);
}

sim::Outcome RunLoad(sim::Pc& pc, uint8_t& error) {
    return sim::RunProgram(pc, [&](Machine& m) {
        SectorBuffer sector;
        sector.Zero();
        SectorBuffer original;
        original.Zero();
        ReadBootSector(m, original);
        error = LoadAndWriteTargetBootSector(m, sector, kSystemMsDos, original);
    }, {});
}

sim::Pc PcWith(const std::array<uint8_t, 512>& sector) {
    sim::Pc pc;
    pc.WriteBootSector(sector);
    return pc;
}

TEST(SaveLiveBootSector, WritesTheSectorJustReadAndMarksTheFile) {
    sim::Pc pc = PcWith(sim::Windows95BootSector());
    BootFileResult result{};
    ASSERT_EQ(RunSave(pc, result).kind, sim::Outcome::Kind::Exited);
    EXPECT_EQ(result, kBootFileOk);
    EXPECT_EQ(pc.HostReadFile(kBootW95), Bytes(sim::Windows95BootSector()));
    EXPECT_EQ(pc.HostAttributes(kBootW95), 39);
    EXPECT_FALSE(pc.HostAttributes(kBootDos)) << "only the active system's file";
    EXPECT_EQ(pc.CallCount(sim::Service::WriteFile), 1u) << "the sector in one call";
}

TEST(SaveLiveBootSector, ReadOnlyFileIsOverwritten) {
    sim::Pc pc = PcWith(sim::MsDosBootSector());
    pc.HostWriteFile(kBootDos, std::string(512, 'o'), 39);
    BootFileResult result{};
    ASSERT_EQ(RunSave(pc, result).kind, sim::Outcome::Kind::Exited);
    EXPECT_EQ(result, kBootFileOk);
    EXPECT_EQ(pc.HostReadFile(kBootDos), Bytes(sim::MsDosBootSector()));
    EXPECT_EQ(pc.HostAttributes(kBootDos), 39);
}

TEST(SaveLiveBootSector, CreateFailuresByProgramForm) {
    struct Case {
        const char* what;
        bool fileExists;
        CreateFailureCodes codes;
        BootFileResult result;
    };
    const Case cases[] = {
        {"existing file, switcher", true, CreateFailureCodes::kByExistence, kBootFileNotRecreated},
        {"new file, switcher", false, CreateFailureCodes::kByExistence, kBootFileNotCreated},
        {"new file, installer", false, CreateFailureCodes::kAlways11, kBootFileNotRecreated},
    };
    for (const Case& c : cases) {
        sim::Pc pc = PcWith(sim::MsDosBootSector());
        pc.HostMkdir("C:\\SYSTEME");
        if (c.fileExists) pc.HostWriteFile(kBootDos, "old", 39);
        pc.FailCall(sim::Service::CreateFile, 1, kErrAccessDenied);
        BootFileResult result{};
        ASSERT_EQ(RunSave(pc, result, c.codes).kind, sim::Outcome::Kind::Exited) << c.what;
        EXPECT_EQ(result, c.result) << c.what;
    }
}

TEST(SaveLiveBootSector, UnrecognisedSystemSavesNothing) {
    sim::Pc pc;  // zero sector
    BootFileResult result{};
    ASSERT_EQ(RunSave(pc, result).kind, sim::Outcome::Kind::Exited);
    EXPECT_EQ(result, kBootFileSystemNotRecognised);
    EXPECT_FALSE(pc.HostAttributes("C:\\SYSTEME"));
}

// The caller's side: the error byte takes every result but "not recognised", which keeps it
// and writes the line instead.
TEST(SaveLiveBootSector, TakeSaveResultKeepsTheErrorOnlyForAnUnrecognisedSystem) {
    const BootFileResult results[] = {kBootFileOk, kBootFileNotRecreated, kBootFileNotCreated,
                                      kBootFileSystemNotRecognised};
    for (BootFileResult result : results) {
        sim::Pc pc;
        Console con(pc);
        uint8_t error = 77;
        TakeSaveResult(con, result, error);
        const bool said = sim::ScreenAsUtf8(pc.Screen()).find(
                              "Dieses Betriebssytem wurde nicht erkannt.") != std::string::npos;
        EXPECT_EQ(error, result == kBootFileSystemNotRecognised ? 77 : result) << int(result);
        EXPECT_EQ(said, result == kBootFileSystemNotRecognised) << int(result);
    }
}

TEST(SaveLiveBootSector, CreatesSystemeAndGoesBackToTheDirectory) {
    sim::Pc pc = PcWith(sim::MsDosBootSector());
    pc.HostMkdir("C:\\DOS");
    sim::RunOptions options;
    options.cwd = "C:\\DOS";
    BootFileResult result{};
    ASSERT_EQ(RunSave(pc, result, CreateFailureCodes::kByExistence, options).kind,
              sim::Outcome::Kind::Exited);
    EXPECT_EQ(result, kBootFileOk);
    EXPECT_TRUE(pc.HostReadFile(kBootDos));
    char dir[64];
    ASSERT_TRUE(pc.GetCurrentDirectory(3, dir).ok());
    EXPECT_STREQ(dir, "DOS");
}

TEST(SaveLiveBootSector, FullDiskEndsWithDiskFull) {
    sim::Pc pc = PcWith(sim::MsDosBootSector());
    pc.HostMkdir("C:\\SYSTEME");
    pc.SetFreeBytes('C', 0);
    BootFileResult result{};
    const sim::Outcome out = RunSave(pc, result);
    ASSERT_EQ(out.kind, sim::Outcome::Kind::Exited);
    EXPECT_EQ(out.status, kErrDiskFull);
}

TEST(LoadAndWriteTargetBootSector, WritesTheOtherSystemsSector) {
    sim::Pc pc = PcWith(sim::MsDosBootSector());
    pc.HostWriteFile(kBootW95, Bytes(sim::Windows95BootSector()), 39);
    uint8_t error = 0;
    ASSERT_EQ(RunLoad(pc, error).kind, sim::Outcome::Kind::Exited);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(Bytes(pc.ReadBootSector()), Bytes(sim::Windows95BootSector()));
    EXPECT_EQ(pc.HostAttributes(kBootW95), 34);
}

TEST(LoadAndWriteTargetBootSector, MissingFileWritesNothing) {
    sim::Pc pc = PcWith(sim::MsDosBootSector());
    uint8_t error = 0;
    ASSERT_EQ(RunLoad(pc, error).kind, sim::Outcome::Kind::Exited);
    EXPECT_EQ(error, kBootFileNotOpened);
    EXPECT_EQ(Bytes(pc.ReadBootSector()), Bytes(sim::MsDosBootSector()));
}

TEST(LoadAndWriteTargetBootSector, ShortFileEndsWithEndOfFileBeforeWriting) {
    sim::Pc pc = PcWith(sim::MsDosBootSector());
    pc.HostWriteFile(kBootW95, std::string(511, 'W'), 39);
    uint8_t error = 0;
    const sim::Outcome out = RunLoad(pc, error);
    ASSERT_EQ(out.kind, sim::Outcome::Kind::Exited);
    EXPECT_EQ(out.status, kErrHandleEof);
    EXPECT_EQ(Bytes(pc.ReadBootSector()), Bytes(sim::MsDosBootSector()));
}

// A file that holds no Windows 95 sector would leave a PC that cannot start: error 13, the
// disk's sector stays. The file is read in one call.
TEST(LoadAndWriteTargetBootSector, FileWithoutTheTargetsSectorIsError13) {
    const std::string contents[] = {std::string(512, '\0'), std::string(512, 'x'),
                                    Bytes(sim::MsDosBootSector())};
    for (const std::string& bytes : contents) {
        sim::Pc pc = PcWith(sim::MsDosBootSector());
        pc.HostWriteFile(kBootW95, bytes, 39);
        uint8_t error = 0;
        ASSERT_EQ(RunLoad(pc, error).kind, sim::Outcome::Kind::Exited);
        EXPECT_EQ(error, kBootFileNotOpened);
        EXPECT_EQ(Bytes(pc.ReadBootSector()), Bytes(sim::MsDosBootSector()));
        EXPECT_EQ(pc.CallCount(sim::Service::ReadFile), 1u);
    }
}

// A write the BIOS fails (after its retries), or that does not read back as it was written,
// is tried once more; only when the second try fails too is it no switch: 14, and the
// original sector is written back, checked the same way. BiosDisk calls: 1 the read of the
// original, then each try's write and its read-back (none after a failed write), then the
// write-back and its read-back.
TEST(LoadAndWriteTargetBootSector, FailedWriteIsTriedAgainThenTheOriginalWrittenBack) {
    using Sector = std::array<uint8_t, 512>;
    const Sector dos = sim::MsDosBootSector(), w95 = sim::Windows95BootSector();
    const auto fail = [](sim::Pc& pc, std::initializer_list<unsigned> calls) {
        for (const unsigned n : calls) pc.FailCall(sim::Service::BiosDisk, n, 0x0300);
    };
    const auto garble = [](sim::Pc& pc, std::initializer_list<unsigned> calls) {
        for (const unsigned n : calls) pc.GarbleBiosTransfer(n);
    };
    struct Case {
        const char* what;
        std::function<void(sim::Pc&)> fault;
        uint8_t error;
        Sector after;
    };
    const Case cases[] = {
        {"write fails once", [&](sim::Pc& pc) { fail(pc, {2}); }, 0, w95},
        {"read-back fails once", [&](sim::Pc& pc) { fail(pc, {3}); }, 0, w95},
        {"write garbled once", [&](sim::Pc& pc) { garble(pc, {2}); }, 0, w95},
        {"write fails twice", [&](sim::Pc& pc) { fail(pc, {2, 3}); }, kBootSectorNotWritten, dos},
        {"read-back fails twice", [&](sim::Pc& pc) { fail(pc, {3, 5}); }, kBootSectorNotWritten, dos},
        {"write garbled twice", [&](sim::Pc& pc) { garble(pc, {2, 4}); }, kBootSectorNotWritten, dos},
        {"read-back garbled twice", [&](sim::Pc& pc) { garble(pc, {3, 5}); }, kBootSectorNotWritten, dos},
        // The write-back is the last try: the disk keeps what the failing disk made of it.
        {"both tries and the write-back garbled", [&](sim::Pc& pc) { garble(pc, {2, 4, 6}); },
         kBootSectorNotWritten, kit::Inverted(dos)},
        {"both tries garbled, the write-back fails",
         [&](sim::Pc& pc) {
             garble(pc, {2, 4});
             fail(pc, {6});
         },
         kBootSectorNotWritten, kit::Inverted(w95)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sim::Pc pc = PcWith(dos);
        pc.HostWriteFile(kBootW95, Bytes(w95), 39);
        c.fault(pc);
        uint8_t error = 0xFF;
        ASSERT_EQ(RunLoad(pc, error).kind, sim::Outcome::Kind::Exited);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(pc.ReadBootSector(), c.after);
    }
}

}  // namespace
