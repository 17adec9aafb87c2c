// The pre-installer's conformance rows (quick_test_scenarios.h) on the simulated PC and in
// DOSBox.
#include <gtest/gtest.h>

#include "tests/dosbox/quick_test_scenarios.h"
#include "tools/pcsim/dosbox_session.h"

namespace {

using namespace dosbox_test;

class QuickTestConformance : public testing::TestWithParam<Scenario> {};

TEST_P(QuickTestConformance, DosboxAgreesWithTheSimulatedPc) {
    ASSERT_TRUE(DosboxInstalled()) << "the dosbox package is needed: apt-get install dosbox";
    ASSERT_TRUE(fs::exists(pcsim::DosProgramFolder() / "ANLAUFEN.EXE"))
        << "the DOS build of ANLAUFEN is missing in " << pcsim::DosProgramFolder();
    CheckScenario(GetParam(), "dosbox", GetParam().dosbox);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, QuickTestConformance, testing::ValuesIn(kQuickTestScenarios),
                         ScenarioName);

}  // namespace
