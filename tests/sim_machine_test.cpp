// The simulated PC's BIOS, multiplex and hardware answers, and how runs end: exit,
// restart by either path, keys running out, hangs, injected faults and power cuts.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "simulation/profiles/profiles.h"
#include "platform/sim/run.h"
#include "tests/kit/sectors.h"

namespace {

using namespace zw;

TEST(SimDisk, BiosSectorsAndBootSectorPosition) {
    sim::Pc pc;
    uint8_t sector[512];
    std::memset(sector, 0xA5, sizeof sector);
    // LBA = (c * 16 + h) * 63 + s - 1; the boot sector is c 0, h 1, s 1 = LBA 63.
    ASSERT_TRUE(pc.BiosDisk(0x03, 0x80, 0, 1, 1, sector).ok());
    EXPECT_EQ(pc.ReadBootSector()[0], 0xA5);
    pc.WriteBootSector(sim::MsDosBootSector());
    uint8_t back[512] = {};
    const DosResult read = pc.BiosDisk(0x02, 0x80, 0, 1, 1, back);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.ax, 0x0001);
    EXPECT_EQ(std::memcmp(back, sim::MsDosBootSector().data(), 512), 0);
    EXPECT_TRUE(pc.BiosDisk(0x02, 0x80, 5, 15, 63, back).ok());  // last sector of 6 cylinders

    struct Case {
        uint8_t function, drive;
        uint16_t cylinder;
        uint8_t head, sectorNumber;
        uint16_t status;
    } failures[] = {
        {0x02, 0x81, 0, 1, 1, 0x8000},  // no second disk: time-out
        {0x02, 0x00, 0, 1, 1, 0x8000},
        {0x04, 0x80, 0, 1, 1, 0x0100},  // not a read or write
        {0x02, 0x80, 6, 0, 1, 0x0400},  // beyond the disk
        {0x02, 0x80, 0, 0, 0, 0x0400},  // sectors count from 1
    };
    for (const Case& c : failures) {
        std::memset(back, 0x11, sizeof back);
        const DosResult r = pc.BiosDisk(c.function, c.drive, c.cylinder, c.head, c.sectorNumber, back);
        EXPECT_TRUE(r.carry);
        EXPECT_EQ(r.ax, c.status);
        EXPECT_EQ(back[0], 0x11);  // a failed read leaves the buffer alone
    }
}

TEST(SimSystem, VersionFollowsTheBootSector) {
    sim::Pc pc;
    EXPECT_EQ(pc.GetVersion(), 6 | 22 << 8);
    pc.WriteBootSector(sim::Windows95BootSector());
    EXPECT_EQ(pc.GetVersion(), 7);
    pc.WriteBootSector(sim::MsDosBootSector());
    pc.settings().dosMinor = 20;
    EXPECT_EQ(pc.GetVersion(), 6 | 20 << 8);
    // "WINBO" in bytes 0..19 does not count.
    auto sector = sim::MsDosBootSector();
    std::memcpy(sector.data() + 3, "WINBO", 5);
    pc.WriteBootSector(sector);
    EXPECT_EQ(pc.GetVersion(), 6 | 20 << 8);
}

TEST(SimSystem, MultiplexAndVideoAnswers) {
    sim::Pc pc;
    EXPECT_EQ(pc.Multiplex({0x4A10, 0, 0, 0}).ax, 0x4A10);
    pc.settings().smartdrv = sim::Smartdrv::Multiplex;
    EXPECT_EQ(pc.Multiplex({0x4A10, 0, 0, 0}).ax, 0xBABE);
    EXPECT_EQ(pc.Multiplex({0x1500, 0, 0, 0}).bx, 0);
    pc.settings().cdromFirst = 'E';
    pc.settings().cdromCount = 2;
    const Regs cd = pc.Multiplex({0x1500, 0, 0, 0});
    EXPECT_EQ(cd.bx, 2);
    EXPECT_EQ(cd.cx, 4);  // 0 = A:
    Dta dta{};
    EXPECT_EQ(pc.FindFirst("E:\\*.*", 0, dta).error(), kErrNotReady);
    const Regs vga = pc.GetDisplayCombination();
    EXPECT_EQ(vga.ax & 0xFF, 0x1A);
    EXPECT_EQ(vga.bx & 0xFF, 0x08);
    pc.settings().displayCombination = 0;
    EXPECT_NE(pc.GetDisplayCombination().ax & 0xFF, 0x1A);
}

// Sections nest; Ctrl-C acts again only when the outermost ends, and a program that ends
// inside one leaves the next program the normal handler (the real PC puts int 23h back at
// every end).
TEST(SimSystem, UnbreakableSectionsNestAndEndWithTheProgram) {
    sim::Pc pc;
    pc.EnterUnbreakableSection();
    pc.EnterUnbreakableSection();
    pc.LeaveUnbreakableSection();
    EXPECT_EQ(pc.UnbreakableDepth(), 1u);
    pc.LeaveUnbreakableSection();
    pc.LeaveUnbreakableSection();  // one too many changes nothing
    EXPECT_EQ(pc.UnbreakableDepth(), 0u);
    EXPECT_EQ(pc.HardwareLog(), (std::vector<std::string>{"int 23h: ignore", "int 23h: act"}));

    const sim::Outcome o = sim::RunProgram(pc, [](Machine& m) {
        m.EnterUnbreakableSection();
        m.Exit(0);
    }, {});
    EXPECT_EQ(o.kind, sim::Outcome::Kind::Exited);
    pc.HostBeginRun();
    EXPECT_EQ(pc.UnbreakableDepth(), 0u);
}

// --- runs --------------------------------------------------------------------------------

sim::Outcome RunOn(sim::Pc& pc, sim::ProgramEntry entry, std::vector<uint8_t> keys = {}) {
    sim::RunOptions options;
    options.keys = std::move(keys);
    return sim::RunProgram(pc, entry, options);
}

TEST(SimRun, HowRunsEnd) {
    using Kind = sim::Outcome::Kind;
    sim::Pc pc;
    sim::Outcome o = RunOn(pc, [](Machine& m) { m.Exit(42); });
    EXPECT_EQ(o.kind, Kind::Exited);
    EXPECT_EQ(o.status, 42);

    const auto restart = [](Machine& m) {
        m.WriteResetFlag(0x1234);
        m.WriteKeyboardControllerPort(0xFE);
        m.JumpToResetVector();
    };
    o = RunOn(pc, restart);
    EXPECT_EQ(o.kind, Kind::Restarted);
    EXPECT_TRUE(o.viaPort64);
    EXPECT_EQ(pc.ResetFlag(), 0x1234);
    pc.settings().modelByte = 0xFE;  // not an AT: port 64h does nothing
    o = RunOn(pc, restart);
    EXPECT_EQ(o.kind, Kind::Restarted);
    EXPECT_FALSE(o.viaPort64);

    o = RunOn(pc, [](Machine& m) { m.Exit(m.ReadKey() == 0 ? m.ReadKey() : 0); }, {0, 59});
    EXPECT_EQ(o.status, 59);
    o = RunOn(pc, [](Machine& m) { (void)m.ReadKey(); }, {});
    EXPECT_EQ(o.kind, Kind::KeysRanOut);
    o = RunOn(pc, [](Machine& m) {
        for (;;) m.Delay(1000);
    });
    EXPECT_EQ(o.kind, Kind::Hung);
    EXPECT_GT(pc.ClockMilliseconds(), 2u * 3600 * 1000);
}

TEST(SimRun, CurrentDirectoryAndTailAtStart) {
    sim::Pc pc;
    pc.HostMkdir("C:\\SYSTEME");
    sim::RunOptions options;
    options.cwd = "C:\\SYSTEME";
    options.tail = " D D";
    const sim::Outcome o = sim::RunProgram(pc, [](Machine& m) {
        char path[64], tail[128];
        (void)m.GetCurrentDirectory(0, path);
        m.Exit(static_cast<uint8_t>(std::strcmp(path, "SYSTEME") == 0 && m.GetCommandTail(tail) == 4));
    }, options);
    EXPECT_EQ(o.status, 1);
}

TEST(SimFaults, NthCallFailsOnceOrFromThenOn) {
    sim::Pc pc;
    pc.HostWriteFile("C:\\A.TXT", "a");
    pc.FailCall(sim::Service::OpenFile, 2, kErrAccessDenied);
    pc.FailCall(sim::Service::GetAttributes, 2, kErrFileNotFound, true);
    EXPECT_TRUE(pc.OpenFile("C:\\A.TXT", kOpenRead).ok());
    EXPECT_EQ(pc.OpenFile("C:\\A.TXT", kOpenRead).error(), kErrAccessDenied);
    EXPECT_TRUE(pc.OpenFile("C:\\A.TXT", kOpenRead).ok());
    EXPECT_TRUE(pc.GetAttributes("C:\\A.TXT").ok());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(pc.GetAttributes("C:\\A.TXT").error(), kErrFileNotFound);
    EXPECT_EQ(pc.CallCount(sim::Service::OpenFile), 3u);
    EXPECT_EQ(pc.CallCount(sim::Service::GetAttributes), 4u);
    EXPECT_EQ(pc.CallCount(sim::Service::DeleteFile), 0u);
}

// A garbled BIOS transfer reports success and moves each byte inverted, a write onto the
// disk (the program's buffer keeps what it held), a read into the buffer; only that call.
TEST(SimFaults, GarbledBiosTransfers) {
    sim::Pc pc;
    std::array<uint8_t, 512> sector;
    sector.fill(0x5A);
    const std::array<uint8_t, 512> asked = sector, inverted = kit::Inverted(sector);
    pc.GarbleBiosTransfer(2);
    pc.GarbleBiosTransfer(3);
    std::array<uint8_t, 512> back{};
    const auto transfer = [&](uint8_t function, std::array<uint8_t, 512>& buffer) {
        const DosResult r = pc.BiosDisk(function, 0x80, 0, 1, 1, buffer.data());
        EXPECT_TRUE(r.ok());
        EXPECT_EQ(r.ax, 0x0001);
    };
    transfer(0x03, sector);
    EXPECT_EQ(pc.ReadBootSector(), asked);
    transfer(0x03, sector);
    EXPECT_EQ(pc.ReadBootSector(), inverted);
    EXPECT_EQ(sector, asked);
    transfer(0x02, back);
    EXPECT_EQ(back, asked) << "the disk's inverted bytes, inverted once more";
    transfer(0x02, back);
    EXPECT_EQ(back, inverted);
}

// The power goes after the nth write-class call: what was written until then stays, the
// run ends, and nothing after it reaches the disk; the next run finds the disk as it was.
// MS-DOS writes a file's size into its directory entry at create and at close only, so a
// file cut off before its close has the size it had then (0 after the create) and the
// clusters it grew into are lost: still in use, in no file (CHKDSK's lost chains).
TEST(SimFaults, PowerCutKeepsWhatWasWritten) {
    const auto writer = [](Machine& m) {
        const uint16_t h = m.CreateFile("C:\\EINS.TXT", 0).ax;  // write 1
        (void)m.WriteFile(h, "eins", 4);                        // write 2
        (void)m.CloseFile(h);                                   // write 3
        (void)m.CreateFile("C:\\ZWEI.TXT", 0);                  // write 4
        m.Exit(0);
    };
    for (unsigned n = 1; n <= 4; ++n) {
        sim::Pc pc;
        const uint32_t freeBefore = pc.FreeBytes('C');
        pc.CutPowerAfterWrites(n);
        EXPECT_EQ(RunOn(pc, writer).kind, sim::Outcome::Kind::PowerCut) << n;
        EXPECT_TRUE(pc.HostAttributes("C:\\EINS.TXT"));
        EXPECT_EQ(*pc.HostReadFile("C:\\EINS.TXT"), n >= 3 ? "eins" : "") << n;
        // One cluster is gone either way: in the file once it was closed, lost before.
        EXPECT_EQ(pc.FreeBytes('C'), freeBefore - (n >= 2 ? 64u * 512 : 0u)) << n;
        EXPECT_EQ(pc.HostAttributes("C:\\ZWEI.TXT").has_value(), n == 4) << n;
        EXPECT_EQ(RunOn(pc, [](Machine& m) { m.Exit(m.GetAttributes("C:\\EINS.TXT").ok()); }).status, 1);
    }
    // The write-class calls in the order they came, reads and the exit not among them.
    sim::Pc pc;
    RunOn(pc, writer);
    using S = sim::Service;
    EXPECT_EQ(pc.WriteCalls(),
              (std::vector<S>{S::CreateFile, S::WriteFile, S::CloseFile, S::CreateFile}));
}

// A file opened again and written in place keeps its old size after a cut, with the bytes
// written within it; a program that ends normally has its files closed by MS-DOS.
TEST(SimFaults, PowerCutOnAnOpenedFileAndNormalEnd) {
    sim::Pc pc;
    pc.HostWriteFile("C:\\ALT.TXT", "alt!");
    pc.CutPowerAfterWrites(2);
    EXPECT_EQ(RunOn(pc, [](Machine& m) {
        const uint16_t h = m.OpenFile("C:\\ALT.TXT", kOpenWrite).ax;
        (void)m.WriteFile(h, "NEU", 3);       // write 1: within the old size
        (void)m.WriteFile(h, "-LAENGER", 8);  // write 2: its first byte within, the rest beyond
        m.Exit(0);
    }).kind, sim::Outcome::Kind::PowerCut);
    EXPECT_EQ(*pc.HostReadFile("C:\\ALT.TXT"), "NEU-");
    EXPECT_EQ(RunOn(pc, [](Machine& m) {
        const uint16_t h = m.CreateFile("C:\\OFFEN.TXT", 0).ax;
        (void)m.WriteFile(h, "offen", 5);
        m.Exit(0);  // no close
    }).kind, sim::Outcome::Kind::Exited);
    pc.CutPowerAfterWrites(1);
    EXPECT_EQ(RunOn(pc, [](Machine& m) {
        (void)m.CreateFile("C:\\X", 0);
        m.Exit(0);
    }).kind, sim::Outcome::Kind::PowerCut);
    EXPECT_EQ(*pc.HostReadFile("C:\\OFFEN.TXT"), "offen");
}

TEST(SimKeys, KeyNames) {
    std::vector<uint8_t> codes;
    ASSERT_TRUE(sim::ParseKeys("ESC ENTER SPACE F1 F10 UP DOWN LEFT RIGHT HOME END PGUP PGDN J l ;", codes));
    const std::vector<uint8_t> expected = {27, 13, 32, 0, 59, 0, 68, 0, 72, 0, 80, 0, 75, 0, 77,
                                           0, 71, 0, 79, 0, 73, 0, 81, 'J', 'l', ';'};
    EXPECT_EQ(codes, expected);
    EXPECT_FALSE(sim::ParseKeys("F11", codes));

    // With Alt held a key gives 0 and its scan code, the letters by keyboard rows.
    codes.clear();
    ASSERT_TRUE(sim::ParseKeys("ALT-Q ALT-P ALT-A ALT-L ALT-Z alt-m ALT-1 ALT-0 ALT-F1 ALT-F10", codes));
    EXPECT_EQ(codes, (std::vector<uint8_t>{0, 0x10, 0, 0x19, 0, 0x1E, 0, 0x26, 0, 0x2C, 0, 0x32,
                                           0, 0x78, 0, 0x81, 0, 0x68, 0, 0x71}));
    for (const char* bad : {"ALT-", "ALT-F11", "ALT-Ä", "ALT-AB", "ALT-ESC"})
        EXPECT_FALSE(sim::ParseKeys(bad, codes)) << bad;
}

TEST(SimScreen, ScreenAsUtf8AndBytes) {
    std::array<uint16_t, 2000> screen;
    screen.fill(0x0720);
    screen[0] = 0x1F00 | 0xC9;  // ╔
    screen[1] = 0x1F00 | 'A';
    screen[2] = 0x0000;          // a NUL cell shows blank
    screen[3] = 0x0700 | 0x84;   // ä
    const std::string text = sim::ScreenAsUtf8(screen);
    EXPECT_EQ(text.substr(0, text.find('\n')), "\u2554A \u00E4");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 25);
    const std::string bytes = sim::ScreenBytes(screen);
    ASSERT_EQ(bytes.size(), 4000u);
    EXPECT_EQ(static_cast<uint8_t>(bytes[0]), 0xC9);
    EXPECT_EQ(static_cast<uint8_t>(bytes[1]), 0x1F);
}

}  // namespace
