// The tree copy on FreeDOS in QEMU, which keeps attributes as MS-DOS does: the hidden,
// read-only source opens for reading as it stands and its copy gets its attributes.
#include "tests/dosbox/tree_copy_scenario.h"
#include "tools/pcsim/qemu_session.h"

namespace {

TEST(QemuTreeCopy, AsOnTheSimulatedPc) {
    const std::string missing = dosbox_test::QemuToolsMissing();
    ASSERT_TRUE(missing.empty()) << missing;
    dosbox_test::ExpectTreeCopyAsOnTheSimulatedPc(
        [](sim::Pc& pc, const pcsim::EngineJob& job) { return pcsim::qemu::RunInQemu(pc, job); },
        true);
}

}  // namespace
