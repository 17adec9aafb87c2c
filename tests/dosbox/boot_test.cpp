// pcsim boot with each program run in DOSBox: the switch there and back, and
// the whole completion after Windows 95's set-up, into C: and into D:.
#include "tests/boot_round_trip.h"
#include "tests/completion_lifecycle.h"

TEST(DosboxBoot, SwitchesToWindows95AndBack) { boot_test::RoundTrip(ZW_PCSIM, "dosbox"); }

TEST(DosboxBoot, CompletesAfterSetupOnC) {
    lifecycle::CompleteAfterSetup(ZW_PCSIM, "dosbox", {"prepared-c", "--no-scandisk-log", {"08"}});
}

TEST(DosboxBoot, CompletesAfterSetupOnD) {
    lifecycle::CompleteAfterSetup(ZW_PCSIM, "dosbox",
                                  {"prepared-d", "--no-dblspace --no-drvspace", {"06", "07"}});
}
