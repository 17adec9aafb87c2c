// pcsim boot with each program run on FreeDOS in QEMU: the switch there and back, and
// the whole completion after Windows 95's set-up, into C: and into D:.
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
