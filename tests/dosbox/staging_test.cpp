// The staging in DOSBox, whose DOS keeps no attributes (every file reads as 20h there).
#include "tests/dosbox/staging_scenario.h"
#include "tools/pcsim/dosbox_session.h"

namespace {

TEST(DosboxStaging, AsOnTheSimulatedPc) {
    ASSERT_TRUE(dosbox_test::DosboxInstalled());
    dosbox_test::ExpectStagingAsOnTheSimulatedPc(
        [](sim::Pc& pc, const pcsim::EngineJob& job) { return pcsim::dosbox::RunInDosbox(pc, job); }, false);
}

}  // namespace
