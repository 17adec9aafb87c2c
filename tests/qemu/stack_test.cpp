// The stack records of the DOS build's programs on FreeDOS in QEMU. QEMU stops at the reset,
// so the record of a real warm restart can be read there; RESTART's " ENDE" run is left out,
// since QEMU's keyboard controller does reset and that run never reaches the DOS exit.
#include <gtest/gtest.h>

#include "tests/dosbox/stack_cases.h"
#include "tools/pcsim/qemu_session.h"

namespace {

using namespace dosbox_test;

const StackCase kWarmRestart = {"WarmRestart", "RESTART.EXE", "", "plain", "C:\\", "",
                                pcsim::EngineResult::Kind::Restarted};
// The rescue floppy builder's whole run on a new diskette: SYS through the command
// interpreter (the child on its own stack), the floppy's files, the final screen, the restart.
const StackCase kFirstRunToRestart = {"FirstRunToRestart", "ERSTLAUF.EXE", " D D", "staged",
                                      "C:\\SYSTEME", "ENTER DISK-OUT ENTER",
                                      pcsim::EngineResult::Kind::Restarted, "EMPTY"};

class QemuStackDepth : public testing::TestWithParam<StackCase> {};

TEST_P(QemuStackDepth, StaysTwoKilobytesFromTheEnd) {
    const std::string missing = QemuToolsMissing();
    ASSERT_TRUE(missing.empty()) << missing;
    CheckStackDepth(GetParam(), pcsim::qemu::RunInQemu);
}

INSTANTIATE_TEST_SUITE_P(Programs, QemuStackDepth,
                         testing::Values(kStackCases[0], kStackCases[1], kStackCases[2],
                                         kStackCases[3], kWarmRestart, kStackCases[8],
                                         kFirstRunToRestart),
                         [](const testing::TestParamInfo<StackCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
