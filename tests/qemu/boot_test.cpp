// pcsim boot with each program run on FreeDOS in QEMU: the switch there and back, the whole
// completion after Windows 95's set-up into C: and into D:, and the rescue floppy made from
// INSTALL.BAT.
#include <map>

#include "tests/boot_round_trip.h"
#include "tests/completion_lifecycle.h"

TEST(QemuBoot, SwitchesToWindows95AndBack) { boot_test::RoundTrip(ZW_PCSIM, "qemu"); }

TEST(QemuBoot, CompletesAfterSetupOnC) {
    lifecycle::CompleteAfterSetup(ZW_PCSIM, "qemu", {"prepared-c", "--no-scandisk-log", {"08"}});
}

TEST(QemuBoot, CompletesAfterSetupOnD) {
    lifecycle::CompleteAfterSetup(ZW_PCSIM, "qemu",
                                  {"prepared-d", "--no-dblspace --no-drvspace", {"06", "07"}});
}

// INSTALL.BAT typed on the staged PC: ERSTLAUF runs on FreeDOS (SYS through the stand-in
// command interpreter), the diskette goes in and out by the key script, the restart boots the
// substitute start files, which start the main installer. The PC folder ends byte for byte as
// on the simulated PC.
TEST(QemuBoot, InstallBatMakesTheRescueFloppyAsOnTheSimulatedPc) {
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() /
                                          ("qemu_install." + std::to_string(::getpid()));
    std::filesystem::remove_all(scratch);
    std::filesystem::create_directories(scratch);
    std::map<std::string, std::string> folders[2];
    const char* engines[] = {"sim", "qemu"};
    for (int i = 0; i < 2; ++i) {
        const std::string pc = (scratch / engines[i]).string();
        ASSERT_EQ(boot_test::RunPcsim(ZW_PCSIM, "new " + pc + " --profile staged", scratch).status, 0);
        const boot_test::Boot boot = boot_test::RunPcsim(
            ZW_PCSIM,
            "boot " + pc + " --engine " + engines[i] +
                " --boots 2 --keys 'DISK-IN:EMPTY ENTER DISK-OUT ENTER' --type 'CD \\SYSTEME' --type INSTALL",
            scratch);
        // The substitute AUTOEXEC.BAT starts the main installer, which waits at its first screen.
        EXPECT_EQ(boot.status, 3) << boot.out;
        EXPECT_NE(boot.out.find("run C:\\SYSTEME\\ERSTLAUF.EXE D D: restart\nboot 2: MS-DOS 6.22 from C:\n"
                                "run C:\\SYSTEME\\EINBAUEN.EXE D D: the keys ran out\n"),
                  std::string::npos)
            << boot.out;
        folders[i] = boot_test::FolderFiles(pc);
    }
    EXPECT_EQ(folders[0].size(), folders[1].size());
    for (const auto& [path, bytes] : folders[0])
        EXPECT_TRUE(folders[1].count(path) && folders[1].at(path) == bytes) << path;
    std::filesystem::remove_all(scratch);
}
