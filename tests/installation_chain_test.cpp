// The installation chain on the simulated PC, from the staged PC and from the plain one with
// the installation medium to the prepared one.
#include "tests/installation_chain.h"

namespace {

TEST(InstallationChain, StagedPcBecomesPreparedOnC) {
    const installation_chain::Scratch scratch(PCSIM_PATH, "sim");
    const std::string pc = scratch.NewPc("pc", "staged");
    const boot_test::Boot boot = installation_chain::BootThrough(scratch, pc, "sim");
    EXPECT_EQ(boot.status, 0) << boot.out;
    EXPECT_EQ(boot_test::Events(boot.out), installation_chain::kEvents) << boot.out;

    // The whole disk, the rescue floppy and the boot sector as the hand-built profile holds them.
    const kit::DiskSnapshot prepared = installation_chain::Disk(scratch.NewPc("prepared", "prepared-c"));
    EXPECT_EQ(kit::Describe(kit::ChangesBetween(prepared, installation_chain::Disk(pc))), "none");
}

// ANLAUFEN from the medium stages C:\SYSTEME, and from there the chain goes on as from the
// staged PC; only the medium on the shelf is more.
TEST(InstallationChain, PlainPcWithTheMediumBecomesPreparedOnC) {
    const installation_chain::Scratch scratch(PCSIM_PATH, "sim-plain");
    const std::string pc = installation_chain::NewPlainPcWithMedium(scratch, "pc");
    const boot_test::Boot boot = installation_chain::BootThroughFromPlain(scratch, pc, "sim");
    EXPECT_EQ(boot.status, 0) << boot.out;
    EXPECT_EQ(boot_test::Events(boot.out), installation_chain::kPlainEvents) << boot.out;

    const kit::DiskSnapshot prepared = installation_chain::Disk(scratch.NewPc("prepared", "prepared-c"));
    EXPECT_EQ(kit::Describe(kit::ChangesBetween(prepared, installation_chain::Disk(pc))), "none");
}

}  // namespace
