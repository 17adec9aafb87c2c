// pcsim boot on QEMU boots for real: SeaBIOS loads the partition sector ZWEIWELT wrote, the
// kernel stand-in of the system it names comes up with that system's start files, and with
// the rescue floppy in A: the floppy boots and starts REPARIER. Each step prints the same
// events and screens as the simulated PC and leaves the same PC folder, byte for byte.
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/sim/pc.h"
#include "tests/boot_round_trip.h"

namespace {

namespace fs = std::filesystem;

struct Step {
    const char* what;
    const char* keys;
    bool rescueIn;       // the RESCUE diskette goes into A: before the power-on
    int status;
    const char* events;  // the event lines both engines print
};

TEST(RealBoot, SwitchesBothWaysAndBootsTheRescueFloppyAsTheSimulatedPc) {
    const Step steps[] = {
        {"to Windows 95", "DOWN ENTER ENTER", false, 0,
         "boot 1: MS-DOS 6.22 from C:\n"
         "run C:\\ZWEIWELT.EXE ZWEIWELT: restart\n"
         "boot 2: Windows 95 from C:\n"
         "run C:\\ZWEIWELT.EXE ZWEIWELT: exit 100\n"
         "up: Windows 95"},
        {"back to MS-DOS", "UP ENTER ENTER", false, 0,
         "boot 1: Windows 95 from C:\n"
         "run C:\\ZWEIWELT.EXE ZWEIWELT: restart\n"
         "boot 2: MS-DOS 6.22 from C:\n"
         "run C:\\ZWEIWELT.EXE ZWEIWELT: exit 100\n"
         "note: not simulated: C:\\DOS\\KEYB.COM GR,,C:\\DOS\\KEYBOARD.SYS\n"
         "note: SMARTDRV loaded: C:\\DOS\\SMARTDRV.EXE /X\n"
         "up: MS-DOS 6.22"},
        {"the rescue floppy", "ESC", true, 3,
         "boot 1: MS-DOS 6.22 from A:\n"
         "run A:\\SYSTEME\\REPARIER.EXE: the keys ran out"},
    };
    const fs::path scratch =
        fs::temp_directory_path() / ("real_boot." + std::to_string(::getpid()));
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    const char* engines[] = {"sim", "qemu"};
    for (const char* engine : engines)
        ASSERT_EQ(boot_test::RunPcsim(ZW_PCSIM, "new " + (scratch / engine).string() +
                                                    " --profile complete-dos", scratch)
                      .status,
                  0);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        std::string out[2];
        for (int i = 0; i < 2; ++i) {
            const fs::path pc = scratch / engines[i];
            if (step.rescueIn) {
                sim::Pc machine = sim::Pc::LoadFolder(pc);
                machine.PutDisketteIn("RESCUE");
                machine.SaveFolder(pc);
            }
            const boot_test::Boot boot = boot_test::RunPcsim(
                ZW_PCSIM,
                "boot " + pc.string() + " --engine " + engines[i] + " --keys '" + step.keys + "'",
                scratch);
            EXPECT_EQ(boot.status, step.status) << engines[i] << "\n" << boot.out;
            EXPECT_EQ(boot_test::Events(boot.out), step.events) << engines[i] << "\n" << boot.out;
            out[i] = boot.out;
        }
        EXPECT_EQ(out[1], out[0]);  // the screens too
        const auto sim = boot_test::FolderFiles(scratch / "sim");
        const auto qemu = boot_test::FolderFiles(scratch / "qemu");
        EXPECT_EQ(qemu.size(), sim.size());
        for (const auto& [path, bytes] : sim)
            EXPECT_TRUE(qemu.count(path) && qemu.at(path) == bytes) << path;
    }
    fs::remove_all(scratch);
}

// A boot the BIOS or the kernel cannot make ends as a failure with the screen it stopped at:
// a diskette in A: without a system (the boot code's complaint).
TEST(RealBoot, ADisketteWithoutASystemStopsTheBoot) {
    const fs::path scratch =
        fs::temp_directory_path() / ("real_boot_fail." + std::to_string(::getpid()));
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    const fs::path pc = scratch / "pc";
    ASSERT_EQ(
        boot_test::RunPcsim(ZW_PCSIM, "new " + pc.string() + " --profile complete-dos", scratch).status,
        0);
    sim::Pc machine = sim::Pc::LoadFolder(pc);
    machine.PutDisketteIn("EMPTY");
    machine.SaveFolder(pc);
    const boot_test::Boot boot =
        boot_test::RunPcsim(ZW_PCSIM, "boot " + pc.string() + " --engine qemu --keys ESC", scratch);
    EXPECT_EQ(boot.status, 6) << boot.out;  // the boot failed
    EXPECT_EQ(boot_test::Events(boot.out),
              "boot failed: the screen shows \"Fehler beim Urladen\"") << boot.out;
    fs::remove_all(scratch);
}

}  // namespace

// The power cut at the n-th disk write of a real boot: the boot ends there with status 5, and
// whatever the cut left, the next real boot of the PC folder comes up (a drive that mtools
// cannot read whole is left as it was, and the judge's findings are event lines).
TEST(RealBoot, APowerCutAtADiskWriteEndsTheBootAndThePcStartsAgain) {
    const fs::path scratch =
        fs::temp_directory_path() / ("real_boot_cut." + std::to_string(::getpid()));
    for (const int cut : {1, 6}) {
        SCOPED_TRACE("cut at write " + std::to_string(cut));
        fs::remove_all(scratch);
        fs::create_directories(scratch);
        const fs::path pc = scratch / "pc";
        ASSERT_EQ(boot_test::RunPcsim(ZW_PCSIM, "new " + pc.string() + " --profile complete-dos",
                                      scratch).status,
                  0);
        const boot_test::Boot cutBoot = boot_test::RunPcsim(
            ZW_PCSIM,
            "boot " + pc.string() + " --engine qemu --keys \"DOWN ENTER ENTER\" --cut-at-write " +
                std::to_string(cut),
            scratch);
        EXPECT_EQ(cutBoot.status, 5) << cutBoot.out;
        EXPECT_NE(cutBoot.out.find("power cut: at disk write " + std::to_string(cut) + "\n"),
                  std::string::npos)
            << cutBoot.out;
        const boot_test::Boot next =
            boot_test::RunPcsim(ZW_PCSIM, "boot " + pc.string() + " --engine qemu", scratch);
        EXPECT_EQ(next.status, 0) << next.out;
        EXPECT_NE(next.out.find("\nup: MS-DOS 6.22\n"), std::string::npos) << next.out;
    }
    fs::remove_all(scratch);
    EXPECT_EQ(boot_test::RunPcsim(ZW_PCSIM, "boot " + scratch.string() + " --cut-at-write 3",
                                  fs::temp_directory_path())
                  .status,
              2);
}
