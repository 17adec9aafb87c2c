// A real boot with memory held by ZWHOLD.COM before the PC's start files: 440 KB of the some
// 490 KB free at the prompt leave too little for the switcher, which then cannot start; the
// boot goes on to the prompt, its memory chain whole.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/boot_round_trip.h"

namespace {

namespace fs = std::filesystem;

TEST(HeldMemory, TooLittleLeftAndTheSwitcherCannotStart) {
    const fs::path scratch = fs::temp_directory_path() / ("memory_test." + std::to_string(::getpid()));
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    const std::string pc = (scratch / "pc").string();
    ASSERT_EQ(boot_test::RunPcsim(ZW_PCSIM, "new " + pc + " --profile complete-dos", scratch).status, 0);
    const boot_test::Boot boot =
        boot_test::RunPcsim("PCSIM_QEMU_HOLD_KB=440 " ZW_PCSIM, "boot " + pc + " --engine qemu --keys ''", scratch);
    EXPECT_EQ(boot.status, 0) << boot.out;
    EXPECT_EQ(boot_test::Events(boot.out),
              "boot 1: MS-DOS 6.22 from C:\n"
              "run C:\\ZWEIWELT.EXE ZWEIWELT: failed (FreeDOS could not start it: error 8)\n"
              "note: not simulated: C:\\DOS\\KEYB.COM GR,,C:\\DOS\\KEYBOARD.SYS\n"
              "note: SMARTDRV loaded: C:\\DOS\\SMARTDRV.EXE /X\n"
              "up: MS-DOS 6.22")
        << boot.out;
    fs::remove_all(scratch);
}

}  // namespace
