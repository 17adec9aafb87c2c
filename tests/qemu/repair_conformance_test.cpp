// The repair program's conformance rows (tests/dosbox/repair_scenarios.h) on the simulated
// PC and on FreeDOS in QEMU.
#include <gtest/gtest.h>

#include "tests/dosbox/repair_scenarios.h"
#include "tools/pcsim/engine_run.h"

namespace {

using namespace dosbox_test;

class QemuRepairConformance : public testing::TestWithParam<Scenario> {};

TEST_P(QemuRepairConformance, QemuAgreesWithTheSimulatedPc) {
    const std::string missing = QemuToolsMissing();
    ASSERT_TRUE(missing.empty()) << missing;
    ASSERT_TRUE(fs::exists(pcsim::DosProgramFolder() / "REPARIER.EXE"))
        << "the DOS build of REPARIER is missing in " << pcsim::DosProgramFolder();
    CheckScenario(GetParam(), "qemu", GetParam().qemu);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, QemuRepairConformance, testing::ValuesIn(kRepairScenarios),
                         ScenarioName);
INSTANTIATE_TEST_SUITE_P(QemuOnly, QemuRepairConformance, testing::ValuesIn(kRepairQemuOnlyScenarios),
                         ScenarioName);

INSTANTIATE_TEST_SUITE_P(Actions, QemuRepairConformance, testing::ValuesIn(kRepairActionScenarios), ScenarioName);

}  // namespace
