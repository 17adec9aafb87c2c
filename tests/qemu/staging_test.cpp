// The staging on FreeDOS in QEMU, which keeps attributes as MS-DOS does.
#include "tests/dosbox/staging_scenario.h"
#include "tools/pcsim/qemu_session.h"

namespace {

TEST(QemuStaging, AsOnTheSimulatedPc) {
    const std::string missing = dosbox_test::QemuToolsMissing();
    ASSERT_TRUE(missing.empty()) << missing;
    dosbox_test::ExpectStagingAsOnTheSimulatedPc(
        [](sim::Pc& pc, const pcsim::EngineJob& job) { return pcsim::qemu::RunInQemu(pc, job); }, true);
}

}  // namespace
