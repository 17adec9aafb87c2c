// The warm restart on the simulated PC, read from the hardware log: MS-DOS's buffers
// flushed, a write-behind cache told to write back, the reset flag, the keyboard controller
// polled until its input buffer is empty, then FEh; a controller that ignores the command or
// never empties its buffer, and a machine that is no AT, end in the far jump.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/restart.h"
#include "platform/sim/run.h"

namespace {

struct RestartCase {
    const char* machine;
    uint8_t modelByte;
    bool kbcResets;
    uint32_t kbcBusyReads;    // status reads before the input buffer is empty
    sim::Smartdrv smartdrv;
    bool viaPort64;           // the controller reset the processor
    uint64_t waitedMs;        // the grace after FEh, paid only when the jump follows it
    std::vector<std::string> log;
};

const std::string kFlush = "int 21h/0Dh";
const std::string kCacheCheck = "int 2Fh AX=4A10 BX=0000 CX=EBAB";
const std::string kCacheCommit = "int 2Fh AX=4A10 BX=0001 CX=EBAB";
const std::string kFlag = "0040:0072 = 1234";
const std::string kReset = "out 64h, FE";
const std::string kJump = "jmp FFFF:0000";

const RestartCase kCases[] = {
    {"AtController", 0xFC, true, 0, sim::Smartdrv::None, true, 0,
     {kFlush, kCacheCheck, kFlag, "in 64h = 00", kReset}},
    {"ControllerBusyAtFirst", 0xFC, true, 3, sim::Smartdrv::None, true, 0,
     {kFlush, kCacheCheck, kFlag, "in 64h = 02 x 3", "in 64h = 00", kReset}},
    {"DiskCacheWritesBack", 0xFC, true, 1, sim::Smartdrv::Multiplex, true, 0,
     {kFlush, kCacheCheck, kCacheCommit, kFlag, "in 64h = 02", "in 64h = 00", kReset}},
    {"ControllerIgnoresReset", 0xFC, false, 0, sim::Smartdrv::None, false, 1000,
     {kFlush, kCacheCheck, kFlag, "in 64h = 00", kReset, kJump}},
    {"ControllerNeverEmpties", 0xFC, true, 1'000'000, sim::Smartdrv::None, false, 0,
     {kFlush, kCacheCheck, kFlag, "in 64h = 02 x 65535", kJump}},
    {"NotAnAt", 0xFE, true, 0, sim::Smartdrv::Multiplex, false, 0,
     {kFlush, kCacheCheck, kCacheCommit, kFlag, kJump}},
    {"Ps2Model", 0xF8, true, 0, sim::Smartdrv::None, false, 0,
     {kFlush, kCacheCheck, kFlag, kJump}},
};

void PrintTo(const RestartCase& c, std::ostream* os) { *os << c.machine; }

class RestartTest : public testing::TestWithParam<RestartCase> {};

TEST_P(RestartTest, FlushesThenResets) {
    const RestartCase& c = GetParam();
    sim::Pc pc;
    pc.settings().modelByte = c.modelByte;
    pc.settings().kbcResets = c.kbcResets;
    pc.settings().kbcBusyReads = c.kbcBusyReads;
    pc.settings().smartdrv = c.smartdrv;

    const sim::Outcome outcome =
        sim::RunProgram(pc, [](zw::Machine& m) { zw::WarmRestart(m); }, {});

    EXPECT_EQ(outcome.kind, sim::Outcome::Kind::Restarted);
    EXPECT_EQ(outcome.viaPort64, c.viaPort64);
    EXPECT_EQ(pc.ResetFlag(), 0x1234);
    EXPECT_EQ(pc.HardwareLog(), c.log);
    EXPECT_GE(pc.ClockMilliseconds(), c.waitedMs);
    EXPECT_LE(pc.ClockMilliseconds(), c.waitedMs + 100);
}

INSTANTIATE_TEST_SUITE_P(Machines, RestartTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<RestartCase>& info) {
                             return std::string(info.param.machine);
                         });

}  // namespace
