// The tree copy in DOSBox, whose DOS keeps no attributes (every file reads as 20h there).
#include "tests/dosbox/tree_copy_scenario.h"
#include "tools/pcsim/dosbox_session.h"

namespace {

TEST(DosboxTreeCopy, AsOnTheSimulatedPc) {
    ASSERT_TRUE(dosbox_test::DosboxInstalled());
    dosbox_test::ExpectTreeCopyAsOnTheSimulatedPc(
        [](sim::Pc& pc, const pcsim::EngineJob& job) { return pcsim::dosbox::RunInDosbox(pc, job); },
        false);
}

}  // namespace
