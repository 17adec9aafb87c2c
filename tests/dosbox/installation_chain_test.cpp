// The installation chain with the real executables in DOSBox, against the simulated PC's
// chain. DOSBox keeps A: as mounted for a whole run and reads all keys from its start, and a
// boot with a diskette in A: starts from A:, so the chain is split where a diskette changes:
// each program that needs its diskette gets it in A: before its run, started as the start
// files start it, and takes it out after; its last key leaves it at the request to take the
// floppy out, so the restart that would follow writes nothing and the run stops there. The
// boot that comes up is one pcsim boot. (INSTALL.BAT and the substitute AUTOEXEC.BAT are read
// by pcsim's own interpreter on every engine, as the simulated PC's and QEMU's chains show.)
// DOSBox ignores 4301h and keeps no attributes through a rename, so the disks are compared
// without attributes.
#include "tests/installation_chain.h"

namespace {

// One program run from C:\SYSTEME with the diskette named in A: ("EMPTY": a new one), ending
// at the request to take it out (that request's words); the diskette goes back to the shelf.
void RunWithDiskette(const installation_chain::Scratch& scratch, const std::string& pc,
                     const std::string& diskette, const std::string& keys, const std::string& command,
                     const std::string& request) {
    sim::Pc machine = sim::Pc::LoadFolder(pc);
    machine.PutDisketteIn(diskette);
    machine.SaveFolder(pc);
    const boot_test::Boot run = scratch.Pcsim("run " + pc + " --engine dosbox --cwd 'C:\\SYSTEME' --keys '" +
                                              keys + "' -- " + command);
    EXPECT_EQ(run.status, 3) << command << "\n" << run.out;  // the keys ran out at the request
    EXPECT_NE(run.out.find(request), std::string::npos) << command << "\n" << run.out;
    machine = sim::Pc::LoadFolder(pc);
    machine.TakeDisketteOut();
    machine.SaveFolder(pc);
}

}  // namespace

TEST(DosboxInstallationChain, StagedPcBecomesPreparedAsOnTheSimulatedPc) {
    const installation_chain::Scratch scratch(ZW_PCSIM, "dosbox");
    const std::string onSim = scratch.NewPc("sim", "staged"), onDosbox = scratch.NewPc("dosbox", "staged");
    ASSERT_EQ(installation_chain::BootThrough(scratch, onSim, "sim").status, 0);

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
    EXPECT_EQ(kit::Describe(kit::ChangesBetween(installation_chain::Disk(onSim, false),
                                                installation_chain::Disk(onDosbox, false))),
              "none");
}
