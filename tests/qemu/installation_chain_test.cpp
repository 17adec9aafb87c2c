// The installation chain with the real executables on FreeDOS in QEMU, in one pcsim boot, from
// the staged PC and from the plain one with the medium: the key script changes the diskettes
// there as on the simulated PC, and the disk ends as the simulated PC's chain leaves it,
// attributes, boot sector and rescue floppy included.
#include "tests/installation_chain.h"

// EINBAUEN's copy of the staged trees takes some 80 s on FreeDOS under TCG, past the
// engine's usual limit for one run.
TEST(QemuInstallationChain, StagedPcBecomesPreparedAsOnTheSimulatedPc) {
    const installation_chain::Scratch scratch("PCSIM_RUN_LIMIT=240 " ZW_PCSIM, "qemu");
    const std::string onSim = scratch.NewPc("sim", "staged"), onQemu = scratch.NewPc("qemu", "staged");
    ASSERT_EQ(installation_chain::BootThrough(scratch, onSim, "sim").status, 0);
    const boot_test::Boot boot = installation_chain::BootThrough(scratch, onQemu, "qemu");
    EXPECT_EQ(boot.status, 0) << boot.out;
    EXPECT_EQ(boot_test::Events(boot.out), installation_chain::kEvents) << boot.out;
    EXPECT_EQ(kit::Describe(kit::ChangesBetween(installation_chain::Disk(onSim),
                                                installation_chain::Disk(onQemu))),
              "none");
}

// From the plain PC with the medium: the build's ANLAUFEN stages the medium's files into
// C:\SYSTEME on FreeDOS, the chain goes on in the same run.
TEST(QemuInstallationChain, PlainPcWithTheMediumBecomesPreparedAsOnTheSimulatedPc) {
    const installation_chain::Scratch scratch("PCSIM_RUN_LIMIT=240 " ZW_PCSIM, "qemu-plain");
    const std::string onSim = installation_chain::NewPlainPcWithMedium(scratch, "sim");
    const std::string onQemu = installation_chain::NewPlainPcWithMedium(scratch, "qemu");
    ASSERT_EQ(installation_chain::BootThroughFromPlain(scratch, onSim, "sim").status, 0);
    const boot_test::Boot boot = installation_chain::BootThroughFromPlain(scratch, onQemu, "qemu");
    EXPECT_EQ(boot.status, 0) << boot.out;
    EXPECT_EQ(boot_test::Events(boot.out), installation_chain::kPlainEvents) << boot.out;
    EXPECT_EQ(kit::Describe(kit::ChangesBetween(installation_chain::Disk(onSim),
                                                installation_chain::Disk(onQemu))),
              "none");
}
