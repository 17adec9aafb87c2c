// The whole life of a PC on two PC folders side by side, one booted by the simulated PC and
// one by QEMU for real: the plain PC with the installation medium on its shelf, ANLAUFEN from
// A:, INSTALL (ERSTLAUF, a reset, EINBAUEN, a reset), Windows 95's set-up, its four counted
// starts and the fifth that saves its side, the switch to MS-DOS with the floppy save, three
// switch cycles, REPARIER from the rescue floppy with F5 and F6 (refused while Windows 95 is
// set up), Windows 95 taken out of the WIN-95 tree again, F6 with the uninstall, and the boot
// of the plain PC that is left: MS-DOS up without the switcher, none of the system's files
// on the disk. After every step both engines have printed the same event
// lines and screens and hold the same disk: every file of C: and of each diskette on the
// shelf with its attributes, and the partition boot sector; the PC folders are the same
// byte for byte. The keys are the guide's (docs/guide/steps.txt).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/sim/pc.h"
#include "simulation/sweeps/disk_snapshot.h"
#include "tests/boot_round_trip.h"

namespace {

namespace fs = std::filesystem;

struct Step {
    std::string what;
    std::string args;  // after "boot PC --engine E", or a whole command for "PC"
    std::string last;  // the event line the step ends with on both engines
    bool boot = true;
    int status = 0;
};

std::vector<Step> Life() {
    std::vector<Step> steps = {
        {"ANLAUFEN from A:",
         "--keys 'DISK-IN:MEDIUM SPACE ENTER ESC DISK-OUT' --type A: --type ANLAUFEN --type C:",
         "A:\\>C:"},
        {"INSTALL: ERSTLAUF, a reset, EINBAUEN, a reset",
         "--boots 3 --keys 'DISK-IN:EMPTY ENTER DISK-OUT ENTER C J ENTER DISK-IN:DISK1 SPACE "
         "ENTER DISK-OUT ENTER SPACE' --type 'CD \\SYSTEME' --type INSTALL",
         "up: MS-DOS 6.22"},
        {"Windows 95's set-up", "win95-setup PC", "", false},
    };
    for (const char* n : {"1", "2", "3", "4"})
        steps.push_back({std::string("Windows 95's counted start ") + n, "--keys SPACE", "up: Windows 95"});
    steps.push_back({"the fifth start, which saves the Windows 95 side", "--keys 'ENTER SPACE ENTER ENTER'",
                     "up: Windows 95"});
    steps.push_back({"the switch to MS-DOS with the floppy save",
                     "--boots 2 --keys 'UP ENTER ENTER DISK-IN:DISK1 ENTER DISK-OUT' --type VER",
                     "C:\\>VER"});
    for (const char* n : {"1", "2", "3"}) {
        steps.push_back({std::string("cycle ") + n + " to Windows 95", "--boots 2 --keys 'DOWN ENTER ENTER'",
                         "up: Windows 95"});
        steps.push_back({std::string("cycle ") + n + " to MS-DOS", "--boots 2 --keys 'UP ENTER ENTER'",
                         "up: MS-DOS 6.22"});
    }
    steps.push_back({"the rescue floppy into A:", "--keys DISK-IN:DISK1 --type VER", "C:\\>VER"});
    // F5 renews the installation's data from the saves (J), ESC back to the status report,
    // ESC ends REPARIER at the command page and the floppy's MS-DOS comes up.
    steps.push_back({"REPARIER's F5 from the rescue floppy", "--keys 'SPACE F5 J ESC ESC'",
                     "up: MS-DOS 6.22"});
    // F6 on the installed PC: Windows 95 is to be uninstalled first, the uninstall refused;
    // ESC, ESC: the floppy's prompt again, the floppy still in A:.
    steps.push_back({"REPARIER's F6 refused while Windows 95 is set up", "--keys 'SPACE F6 ESC ESC'",
                     "up: MS-DOS 6.22"});
    steps.push_back({"Windows 95 taken out of C:\\WIN-95", "win95-remove PC", "", false});
    // F6 now takes it all out (J). At the floppy's prompt C: becomes the current drive and
    // the floppy goes back to the shelf. Not the other way round: the shell of real DOS
    // (FreeDOS here) at A:\SYSTEME> reads A: again after a command such as VER and with A:
    // empty stops at "Error reading from drive A:", which the simulated PC's shell does not
    // model.
    steps.push_back({"REPARIER's F6 from the rescue floppy", "--keys 'SPACE F6 J ESC ESC DISK-OUT' --type C:",
                     "A:\\SYSTEME>C:"});
    steps.push_back({"the boot of the plain PC that is left", "--keys ''", "up: MS-DOS 6.22"});
    return steps;
}

// The disk as it is (C:, D:, the partition boot sector and the diskette in A:, if any), then
// each diskette on the shelf in A: in turn.
std::vector<kit::DiskSnapshot> Disks(const fs::path& folder) {
    sim::Pc machine = sim::Pc::LoadFolder(folder);
    std::vector<kit::DiskSnapshot> disks = {kit::TakeSnapshot(machine)};
    try {
        machine.TakeDisketteOut();
    } catch (const std::invalid_argument&) {  // A: is empty
    }
    for (const std::string& name : machine.ShelfNames()) {
        machine.PutDisketteIn(name);
        disks.push_back(kit::TakeSnapshot(machine));
        machine.TakeDisketteOut();
    }
    return disks;
}

TEST(QemuLife, EveryStepFromThePlainPcBackToThePlainPcAsOnTheSimulatedPc) {
    const fs::path scratch = fs::temp_directory_path() / ("life." + std::to_string(::getpid()));
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    const char* engines[] = {"sim", "qemu"};
    for (const char* engine : engines) {
        const std::string pc = (scratch / engine).string();
        ASSERT_EQ(boot_test::RunPcsim(ZW_PCSIM, "new " + pc + " --profile plain", scratch).status, 0);
        ASSERT_EQ(boot_test::RunPcsim(ZW_PCSIM, "shelve " + pc + " MEDIUM " ZW_MEDIUM_IMAGE, scratch).status, 0);
    }
    std::string lastEvents;
    for (const Step& step : Life()) {
        SCOPED_TRACE(step.what);
        std::string out[2];
        for (int i = 0; i < 2; ++i) {
            const fs::path pc = scratch / engines[i];
            std::string args = step.args;
            if (step.boot) args = "boot " + pc.string() + " --engine " + engines[i] + " " + args;
            else args.replace(args.find("PC"), 2, pc.string());
            const boot_test::Boot boot = boot_test::RunPcsim("PCSIM_RUN_LIMIT=240 " ZW_PCSIM, args, scratch);
            EXPECT_EQ(boot.status, step.status) << engines[i] << "\n" << boot.out;
            out[i] = boot.out;
        }
        EXPECT_TRUE(boot_test::Events(out[0]).ends_with(step.last)) << out[0];
        EXPECT_EQ(boot_test::Events(out[1]), boot_test::Events(out[0]));
        EXPECT_EQ(out[1], out[0]);  // the screens too
        const std::vector<kit::DiskSnapshot> sim = Disks(scratch / "sim"), qemu = Disks(scratch / "qemu");
        ASSERT_EQ(qemu.size(), sim.size());
        for (size_t d = 0; d < sim.size(); ++d)
            EXPECT_EQ(kit::Describe(kit::ChangesBetween(sim[d], qemu[d])), "none") << "disk " << d;
        // And the PC folders byte for byte: settings, shelf, images.
        const auto simFiles = boot_test::FolderFiles(scratch / "sim");
        const auto qemuFiles = boot_test::FolderFiles(scratch / "qemu");
        EXPECT_EQ(qemuFiles.size(), simFiles.size());
        for (const auto& [path, bytes] : simFiles)
            EXPECT_TRUE(qemuFiles.count(path) && qemuFiles.at(path) == bytes) << path;
        if (HasFailure()) break;  // the next step would start from different PCs
        lastEvents = boot_test::Events(out[0]);
    }
    if (!HasFailure()) {
        // The plain PC that is left: MS-DOS up without the switcher's call, and nothing of the
        // system's on the disk: no program, save, marker or tree.
        EXPECT_EQ(lastEvents.find("ZWEIWELT"), std::string::npos) << lastEvents;
        const sim::Pc left = sim::Pc::LoadFolder(scratch / "qemu");
        for (const char* path : {"C:\\SYSTEME", "C:\\ZWEIWELT.EXE", "C:\\DOS-7", "C:\\WIN-95", "C:\\DOS-01",
                                 "C:\\W95-01", "C:\\DOS\\DBLSPACE.BAT"})
            EXPECT_FALSE(left.HostAttributes(path).has_value()) << path;
        EXPECT_EQ(left.HostReadFile("C:\\AUTOEXEC.BAT").value_or("ZWEIWELT").find("ZWEIWELT"), std::string::npos);
    }
    fs::remove_all(scratch);
}

}  // namespace
