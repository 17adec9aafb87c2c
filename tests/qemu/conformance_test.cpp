// The conformance table (tests/dosbox/conformance_scenarios.h) on the simulated PC and on
// FreeDOS in QEMU.
#include <gtest/gtest.h>

#include "tests/dosbox/conformance_scenarios.h"
#include "tests/dosbox/installer_scenarios.h"
#include "tools/pcsim/engine_run.h"

namespace {

using namespace dosbox_test;

class QemuConformance : public testing::TestWithParam<Scenario> {};

TEST_P(QemuConformance, QemuAgreesWithTheSimulatedPc) {
    const std::string missing = QemuToolsMissing();
    ASSERT_TRUE(missing.empty()) << missing;
    ASSERT_TRUE(fs::exists(pcsim::DosProgramFolder() / "ZWEIWELT.EXE") &&
                fs::exists(pcsim::DosProgramFolder() / "EINBAUEN.EXE"))
        << "the DOS build of ZWEIWELT or EINBAUEN is missing in " << pcsim::DosProgramFolder();
    CheckScenario(GetParam(), "qemu", GetParam().qemu);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, QemuConformance, testing::ValuesIn(kScenarios),
                         ScenarioName);

INSTANTIATE_TEST_SUITE_P(Installer, QemuConformance, testing::ValuesIn(kInstallerScenarios),
                         ScenarioName);

INSTANTIATE_TEST_SUITE_P(FullRun, QemuConformance, testing::ValuesIn(kInstallerFullRunQemu), ScenarioName);

}  // namespace
