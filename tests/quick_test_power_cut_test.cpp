// Power cuts during the quick machine test, started from a writable installation diskette
// with a CONFIG.SYS that names DoubleSpace and SMARTDRV: after every write-class call (the
// scratch directory on the diskette, the attributes of CONFIG.SYS and their way back) the PC
// is switched on again. Nothing of the user's may change but CONFIG.SYS's attributes while a
// check reads it and an empty A:\TX1 left behind, and the PC must start from C:.
#include <gtest/gtest.h>

#include <iostream>

#include "simulation/sweeps/boot_at_once.h"
#include "simulation/sweeps/power_cut_sweep.h"
#include "tests/quick_test_kit.h"

namespace {

using namespace quicktest;

sim::Pc PlainWithMedium() {
    sim::Pc pc = Plain();
    pc.HostWriteFile("C:\\CONFIG.SYS", "DEVICE=C:\\DOS\\DBLSPACE.SYS /MOVE\r\nDEVICE=C:\\DOS\\SMARTDRV.EXE\r\n",
                     0x21);
    pc.PutDisketteIn("EMPTY");
    pc.HostWriteFile("A:\\SETUP\\LIESMICH.TXT", "Installationsdiskette\r\n");
    return pc;
}

bool Allowed(const kit::DiskChange& change) {
    using K = kit::DiskChange::Kind;
    return (change.kind == K::Attributes && change.path == "C:\\CONFIG.SYS") ||
           (change.kind == K::Added && change.path == "A:\\TX1");
}

TEST(QuickTestPowerCut, NothingOfTheUsersChangesAndThePcStarts) {
    const auto check = [](sim::Pc& pc, const kit::DiskSnapshot& before) {
        kit::CheckFinding finding;
        const std::vector<kit::DiskChange> changes = kit::ChangesBetween(before, kit::TakeSnapshot(pc));
        for (const kit::DiskChange& change : changes) finding.ok = finding.ok && Allowed(change);
        pc.TakeDisketteOut();
        const bool up = kit::BootWithProgramsEndingAtOnce(pc).kind == pcsim::BootReport::Kind::Up;
        finding.ok = finding.ok && up;
        finding.found = kit::Describe(changes) + "; diskette out: " + (up ? "starts" : "does not start");
        return finding;
    };
    sim::RunOptions options;
    options.cwd = "A:\\SETUP";
    ASSERT_TRUE(sim::ParseKeys("ESC ESC ESC", options.keys));
    const kit::SweepResult sweep = kit::SweepPowerCuts(PlainWithMedium, zw::RunAnlaufen, options, check);
    std::cout << sweep.Table();
    EXPECT_TRUE(sweep.ok()) << sweep.Table();
    EXPECT_EQ(sweep.writeCalls, 8u)
        << "TX1 made and removed; CONFIG.SYS set, closed and given its attributes back for each check";
}

}  // namespace
