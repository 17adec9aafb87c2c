// How deep the DOS build's programs go into their stacks, from the record they leave at
// 0040:00F0 and the runner hands over. A program that comes within 2 KB of its stack's end
// fails: a real PC's BIOS, the resident programs hooked in front of it and the hardware
// interrupts all run on our stack too, and DOSBox has none of them.
// RESTART.EXE restarts DOSBox at the jump to the reset address, before the runner can read
// the record; with the tail " ENDE" it goes the same way and ends through the DOS exit there.
#include <gtest/gtest.h>

#include <iostream>

#include "tests/dosbox/engine_fixture.h"
#include "tools/pcsim/dosbox_session.h"

namespace {

using namespace dosbox_test;
using pcsim::dosbox::Result;

constexpr unsigned kMargin = 2048;

struct StackCase {
    const char* name;
    const char* program;
    const char* tail;
    const char* profile;
    const char* cwd;
    const char* keys;
    Result::Kind ends;
};

// Runs that end through the program's own exit (a run whose keys ran out is ended by the
// runner's shim, past the record): the start checks of a complete installation, the error
// screens with the end screen after them, and the whole restart.
const StackCase kCases[] = {
    {"NotInstalledEsc", "ZWEIWELT.EXE", " ZWEIWELT", "plain", "C:\\", "ESC",
     Result::Kind::Exited},
    {"CompleteDos", "ZWEIWELT.EXE", " ZWEIWELT", "complete-dos", "C:\\", "",
     Result::Kind::Exited},
    {"CompleteW95", "ZWEIWELT.EXE", " ZWEIWELT", "complete-w95", "C:\\", "",
     Result::Kind::Exited},
    {"StartDirectoryEsc", "ZWEIWELT.EXE", " ZWEIWELT", "complete-dos", "C:\\DOS", "ESC",
     Result::Kind::Exited},
    {"Restart", "RESTART.EXE", " ENDE", "plain", "C:\\", "", Result::Kind::Exited},
};

void PrintTo(const StackCase& c, std::ostream* os) { *os << c.name; }

class StackDepth : public testing::TestWithParam<StackCase> {};

TEST_P(StackDepth, StaysTwoKilobytesFromTheEnd) {
    ASSERT_TRUE(DosboxInstalled());
    const StackCase& c = GetParam();
    sim::Pc pc;
    ASSERT_TRUE(sim::MakeProfile(c.profile, pc));
    pcsim::dosbox::Job job;
    job.program = pcsim::dosbox::DosProgramFolder() / c.program;
    ASSERT_TRUE(fs::exists(job.program)) << job.program;
    job.tail = c.tail;
    job.cwd = c.cwd;
    ASSERT_TRUE(sim::ParseKeys(c.keys, job.keys));
    job.limit = std::chrono::seconds(30);

    const Result result = pcsim::dosbox::RunInDosbox(pc, job);
    ASSERT_EQ(result.kind, c.ends) << result.message;
    ASSERT_TRUE(result.stack) << "the program left no stack record";
    std::cout << c.name << ": " << result.stack->depth << " of " << result.stack->size
              << " stack bytes used\n";
    EXPECT_GT(result.stack->depth, 0u);
    EXPECT_LE(result.stack->depth + kMargin, result.stack->size);
}

INSTANTIATE_TEST_SUITE_P(Programs, StackDepth, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<StackCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
