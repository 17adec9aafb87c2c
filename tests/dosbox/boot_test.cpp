// pcsim boot with each program run in DOSBox: the switch there and back.
#include "tests/boot_round_trip.h"

TEST(DosboxBoot, SwitchesToWindows95AndBack) { boot_test::RoundTrip(ZW_PCSIM, "dosbox"); }
