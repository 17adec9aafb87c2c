// pcsim boot with each program run on FreeDOS in QEMU: the switch there and back.
#include "tests/boot_round_trip.h"

TEST(QemuBoot, SwitchesToWindows95AndBack) { boot_test::RoundTrip(ZW_PCSIM, "qemu"); }
