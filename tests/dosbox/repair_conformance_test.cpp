// The repair program's conformance rows (repair_scenarios.h) on the simulated PC and in DOSBox.
#include <gtest/gtest.h>

#include "tests/dosbox/repair_scenarios.h"
#include "tools/pcsim/dosbox_session.h"

namespace {

using namespace dosbox_test;

class RepairConformance : public testing::TestWithParam<Scenario> {};

TEST_P(RepairConformance, DosboxAgreesWithTheSimulatedPc) {
    ASSERT_TRUE(DosboxInstalled()) << "the dosbox package is needed: apt-get install dosbox";
    ASSERT_TRUE(fs::exists(pcsim::DosProgramFolder() / "REPARIER.EXE"))
        << "the DOS build of REPARIER is missing in " << pcsim::DosProgramFolder();
    CheckScenario(GetParam(), "dosbox", GetParam().dosbox);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, RepairConformance, testing::ValuesIn(kRepairScenarios), ScenarioName);
INSTANTIATE_TEST_SUITE_P(DosboxOnly, RepairConformance, testing::ValuesIn(kRepairDosboxOnlyScenarios),
                         ScenarioName);

INSTANTIATE_TEST_SUITE_P(Actions, RepairConformance, testing::ValuesIn(kRepairActionScenarios), ScenarioName);

}  // namespace
