// The warm restart on the simulated PC: the reset flag, and which way the reset takes
// effect for each kind of machine, including a keyboard controller that ignores the command.
#include <gtest/gtest.h>

#include "common/restart.h"
#include "platform/sim/run.h"

namespace {

struct RestartCase {
    const char* machine;
    uint8_t modelByte;
    bool kbcResets;
    bool viaPort64;           // the controller reset the processor
    unsigned portWrites;      // FEh sent to port 64h
    uint64_t waitedAtLeastMs;
};

class RestartTest : public testing::TestWithParam<RestartCase> {};

TEST_P(RestartTest, SetsTheWarmStartFlagAndResets) {
    const RestartCase& c = GetParam();
    sim::Pc pc;
    pc.settings().modelByte = c.modelByte;
    pc.settings().kbcResets = c.kbcResets;

    const sim::Outcome outcome =
        sim::RunProgram(pc, [](zw::Machine& m) { zw::WarmRestart(m); }, {});

    EXPECT_EQ(outcome.kind, sim::Outcome::Kind::Restarted);
    EXPECT_EQ(outcome.viaPort64, c.viaPort64);
    EXPECT_EQ(pc.ResetFlag(), 0x1234);
    EXPECT_EQ(pc.CallCount(sim::Service::WriteKeyboardControllerPort), c.portWrites);
    // Only a controller that ignored the command costs the bounded wait before the jump.
    EXPECT_GE(pc.ClockMilliseconds(), c.waitedAtLeastMs);
    EXPECT_LE(pc.ClockMilliseconds(), c.waitedAtLeastMs + 100);
}

INSTANTIATE_TEST_SUITE_P(
    Machines, RestartTest,
    testing::Values(RestartCase{"AtController", 0xFC, true, true, 1, 0},
                    RestartCase{"AtControllerIgnoresReset", 0xFC, false, false, 1, 1000},
                    RestartCase{"NotAnAt", 0xFE, true, false, 0, 0},
                    RestartCase{"Ps2Model", 0xF8, true, false, 0, 0}),
    [](const testing::TestParamInfo<RestartCase>& info) { return info.param.machine; });

}  // namespace
