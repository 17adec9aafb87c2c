// The installation chain on the simulated PC, from the staged PC and from the plain one with
// the installation medium to the prepared one.
#include "tests/installation_chain.h"

namespace {

void ExpectPreparedOnC(const installation_chain::Start& start, const std::string& what) {
    const installation_chain::Scratch scratch(PCSIM_PATH, what);
    const std::string pc = start.newPc(scratch, "pc");
    const boot_test::Boot boot = start.bootThrough(scratch, pc, "sim");
    EXPECT_EQ(boot.status, 0) << boot.out;
    EXPECT_EQ(boot_test::Events(boot.out), start.events) << boot.out;

    // The whole disk, the rescue floppy and the boot sector as the hand-built profile holds them.
    const kit::DiskSnapshot prepared = installation_chain::Disk(scratch.NewPc("prepared", "prepared-c"));
    EXPECT_EQ(kit::Describe(kit::ChangesBetween(prepared, installation_chain::Disk(pc))), "none");
}

TEST(InstallationChain, StagedPcBecomesPreparedOnC) { ExpectPreparedOnC(installation_chain::kFromStaged, "sim"); }

// ANLAUFEN from the medium stages C:\SYSTEME, and from there the chain goes on as from the
// staged PC; only the medium on the shelf is more.
TEST(InstallationChain, PlainPcWithTheMediumBecomesPreparedOnC) {
    ExpectPreparedOnC(installation_chain::kFromPlain, "sim-plain");
}

}  // namespace
