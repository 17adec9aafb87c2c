// The installation chain with the real executables in DOSBox, against the simulated PC's
// chain. DOSBox keeps A: as mounted for a whole run and reads all keys from its start, and a
// boot with a diskette in A: starts from A:, so the chain is split where a diskette changes:
// each program that needs its diskette gets it in A: before its run, started as the start
// files start it, and takes it out after; its last key leaves it at the request to take the
// floppy out, so the restart that would follow writes nothing and the run stops there
// (ANLAUFEN, from the medium in A:, ends of itself). The boot that comes up is one pcsim
// boot. (INSTALL.BAT and the substitute AUTOEXEC.BAT are read by pcsim's own interpreter on
// every engine, as the simulated PC's and QEMU's chains show.)
// DOSBox ignores 4301h and keeps no attributes through a rename, so the disks are compared
// without attributes.
#include "tests/installation_chain.h"

namespace {

// One program run from cwd with the diskette named in A: ("EMPTY": a new one), ending with
// status (3: the keys ran out at the request to take the diskette out) and shown in its
// output (that request's words); the diskette goes back to the shelf.
void RunWithDiskette(const installation_chain::Scratch& scratch, const std::string& pc,
                     const std::string& diskette, const std::string& keys, const std::string& command,
                     const std::string& shown, int status = 3, const std::string& cwd = "C:\\SYSTEME") {
    sim::Pc machine = sim::Pc::LoadFolder(pc);
    machine.PutDisketteIn(diskette);
    machine.SaveFolder(pc);
    const boot_test::Boot run = scratch.Pcsim("run " + pc + " --engine dosbox --cwd '" + cwd + "' --keys '" +
                                              keys + "' -- " + command);
    EXPECT_EQ(run.status, status) << command << "\n" << run.out;
    EXPECT_NE(run.out.find(shown), std::string::npos) << command << "\n" << run.out;
    machine = sim::Pc::LoadFolder(pc);
    machine.TakeDisketteOut();
    machine.SaveFolder(pc);
}

// From the staged C:\SYSTEME on: ERSTLAUF, EINBAUEN, the boot that comes up.
void InstallFromStaged(const installation_chain::Scratch& scratch, const std::string& onDosbox) {
    // ERSTLAUF as INSTALL.BAT starts it: ENTER tests the new diskette and makes the floppy,
    // ENTER on the final screen asks for it out.
    RunWithDiskette(scratch, onDosbox, "EMPTY", "ENTER ENTER", "ERSTLAUF D D",
                    "BITTE ERST DIE NOTSTARTDISKETTE AUS DEM LAUFWERK NEHMEN.");
    // EINBAUEN as the substitute AUTOEXEC.BAT starts it, the rescue floppy in from the start:
    // its test at the request passes at once, so no SPACE.
    RunWithDiskette(scratch, onDosbox, "DISK1", "C J ENTER ENTER", "EINBAUEN D D",
                    "BITTE NEHMEN SIE VOR DEM BOOTEN ERST DIE DISKETTE AUS");
    const boot_test::Boot boot =
        scratch.Pcsim("boot " + onDosbox + " --engine dosbox --keys '" + installation_chain::kSwitcherKeys + "'");
    EXPECT_EQ(boot.status, 0) << boot.out;
    EXPECT_EQ(boot_test::Events(boot.out), "boot 1: " + installation_chain::kPreparedBoot) << boot.out;
}

}  // namespace

TEST(DosboxInstallationChain, StagedPcBecomesPreparedAsOnTheSimulatedPc) {
    const installation_chain::Scratch scratch(ZW_PCSIM, "dosbox");
    const std::string onSim = scratch.NewPc("sim", "staged"), onDosbox = scratch.NewPc("dosbox", "staged");
    ASSERT_EQ(installation_chain::BootThrough(scratch, onSim, "sim").status, 0);
    InstallFromStaged(scratch, onDosbox);
    EXPECT_EQ(kit::Describe(kit::ChangesBetween(installation_chain::Disk(onSim, false),
                                                installation_chain::Disk(onDosbox, false))),
              "none");
}

// ANLAUFEN from the medium in A:, as a user starts it there, stages C:\SYSTEME; then on as from
// the staged PC.
TEST(DosboxInstallationChain, PlainPcWithTheMediumBecomesPreparedAsOnTheSimulatedPc) {
    const installation_chain::Scratch scratch(ZW_PCSIM, "dosbox-plain");
    const std::string onSim = installation_chain::NewPlainPcWithMedium(scratch, "sim");
    const std::string onDosbox = installation_chain::NewPlainPcWithMedium(scratch, "dosbox");
    ASSERT_EQ(installation_chain::BootThroughFromPlain(scratch, onSim, "sim").status, 0);

    RunWithDiskette(scratch, onDosbox, "MEDIUM", "SPACE ENTER ESC", "ANLAUFEN", "exit 101", 0, "A:\\");
    InstallFromStaged(scratch, onDosbox);
    EXPECT_EQ(kit::Describe(kit::ChangesBetween(installation_chain::Disk(onSim, false),
                                                installation_chain::Disk(onDosbox, false))),
              "none");
}
