// The pre-installer's conformance rows (tests/dosbox/quick_test_scenarios.h) on the simulated
// PC and on FreeDOS in QEMU.
#include <gtest/gtest.h>

#include "tests/dosbox/quick_test_scenarios.h"
#include "tools/pcsim/engine_run.h"

namespace {

using namespace dosbox_test;

class QemuQuickTestConformance : public testing::TestWithParam<Scenario> {};

TEST_P(QemuQuickTestConformance, QemuAgreesWithTheSimulatedPc) {
    const std::string missing = QemuToolsMissing();
    ASSERT_TRUE(missing.empty()) << missing;
    ASSERT_TRUE(fs::exists(pcsim::DosProgramFolder() / "ANLAUFEN.EXE"))
        << "the DOS build of ANLAUFEN is missing in " << pcsim::DosProgramFolder();
    CheckScenario(GetParam(), "qemu", GetParam().qemu);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, QemuQuickTestConformance, testing::ValuesIn(kQuickTestScenarios),
                         ScenarioName);
INSTANTIATE_TEST_SUITE_P(QemuOnly, QemuQuickTestConformance,
                         testing::ValuesIn(kQuickTestQemuOnlyScenarios), ScenarioName);

}  // namespace
