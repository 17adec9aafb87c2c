// The conformance table (conformance_scenarios.h) on the simulated PC and in DOSBox.
#include <gtest/gtest.h>

#include "tests/dosbox/conformance_scenarios.h"
#include "tests/dosbox/installer_scenarios.h"
#include "tools/pcsim/dosbox_session.h"

namespace {

using namespace dosbox_test;

class Conformance : public testing::TestWithParam<Scenario> {};

TEST_P(Conformance, DosboxAgreesWithTheSimulatedPc) {
    ASSERT_TRUE(DosboxInstalled()) << "the dosbox package is needed: apt-get install dosbox";
    ASSERT_TRUE(fs::exists(pcsim::DosProgramFolder() / "ZWEIWELT.EXE") &&
                fs::exists(pcsim::DosProgramFolder() / "EINBAUEN.EXE"))
        << "the DOS build of ZWEIWELT or EINBAUEN is missing in " << pcsim::DosProgramFolder();
    CheckScenario(GetParam(), "dosbox", GetParam().dosbox);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, Conformance, testing::ValuesIn(kScenarios), ScenarioName);

INSTANTIATE_TEST_SUITE_P(Installer, Conformance, testing::ValuesIn(kInstallerScenarios),
                         ScenarioName);

INSTANTIATE_TEST_SUITE_P(FullRun, Conformance, testing::ValuesIn(kInstallerFullRunDosbox), ScenarioName);

}  // namespace
