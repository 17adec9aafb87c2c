// The stack records of the DOS build's programs in DOSBox. RESTART.EXE restarts DOSBox at the
// jump to the reset address, before the runner can read the record, so here only the runs
// that end through the DOS exit count.
#include <gtest/gtest.h>

#include "tests/dosbox/stack_cases.h"
#include "tools/pcsim/dosbox_session.h"

namespace {

using namespace dosbox_test;

class StackDepth : public testing::TestWithParam<StackCase> {};

TEST_P(StackDepth, StaysTwoKilobytesFromTheEnd) {
    ASSERT_TRUE(DosboxInstalled());
    CheckStackDepth(GetParam(), pcsim::dosbox::RunInDosbox);
}

INSTANTIATE_TEST_SUITE_P(Programs, StackDepth, testing::ValuesIn(kStackCases),
                         [](const testing::TestParamInfo<StackCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
