// The installation chain with the real executables on FreeDOS in QEMU, in one pcsim boot, from
// the staged PC and from the plain one with the medium: the key script changes the diskettes
// there as on the simulated PC, and the disk ends as the simulated PC's chain leaves it,
// attributes, boot sector and rescue floppy included.
#include "tests/installation_chain.h"

namespace {

// EINBAUEN's copy of the staged trees takes some 80 s on FreeDOS under TCG, past the
// engine's usual limit for one run.
void ExpectAsOnTheSimulatedPc(const installation_chain::Start& start, const std::string& what) {
    const installation_chain::Scratch scratch("PCSIM_RUN_LIMIT=240 " ZW_PCSIM, what);
    const std::string onSim = start.newPc(scratch, "sim"), onQemu = start.newPc(scratch, "qemu");
    ASSERT_EQ(start.bootThrough(scratch, onSim, "sim").status, 0);
    const boot_test::Boot boot = start.bootThrough(scratch, onQemu, "qemu");
    EXPECT_EQ(boot.status, 0) << boot.out;
    // QEMU boots for real, and its prompt is the one on the screen: ANLAUFEN leaves C:'s
    // current directory in C:\SYSTEME, as a program's CD stays on MS-DOS, where the simulated
    // PC's command interpreter keeps its own directories.
    std::string events = start.events;
    const std::string simulated = "A:\\>C:\nC:\\>CD \\SYSTEME\n";
    if (const size_t at = events.find(simulated); at != std::string::npos)
        events.replace(at, simulated.size(), "A:\\>C:\nC:\\SYSTEME>CD \\SYSTEME\n");
    EXPECT_EQ(boot_test::Events(boot.out), events) << boot.out;
    EXPECT_EQ(kit::Describe(kit::ChangesBetween(installation_chain::Disk(onSim),
                                                installation_chain::Disk(onQemu))),
              "none");
}

}  // namespace

TEST(QemuInstallationChain, StagedPcBecomesPreparedAsOnTheSimulatedPc) {
    ExpectAsOnTheSimulatedPc(installation_chain::kFromStaged, "qemu");
}

// From the plain PC with the medium: the build's ANLAUFEN stages the medium's files into
// C:\SYSTEME on FreeDOS, the chain goes on in the same run.
TEST(QemuInstallationChain, PlainPcWithTheMediumBecomesPreparedAsOnTheSimulatedPc) {
    ExpectAsOnTheSimulatedPc(installation_chain::kFromPlain, "qemu-plain");
}
