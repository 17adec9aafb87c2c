// How deep the DOS build's programs go into their stacks, from the record they leave at
// 0040:00F0 and the engine hands over. A program that comes within 2 KB of its stack's end
// fails: a real PC's BIOS, the resident programs hooked in front of it and the hardware
// interrupts all run on our stack too. The runs are the same on every machine engine.
#pragma once

#include <gtest/gtest.h>

#include <iostream>

#include "simulation/profiles/profiles.h"
#include "tests/dosbox/engine_fixture.h"

namespace dosbox_test {

constexpr unsigned kStackMargin = 2048;

struct StackCase {
    const char* name;
    const char* program;
    const char* tail;
    const char* profile;
    const char* cwd;
    const char* keys;
    pcsim::EngineResult::Kind ends;
    const char* diskette = nullptr;  // in A: at the start; the keys may take it out (QEMU)
};

inline void PrintTo(const StackCase& c, std::ostream* os) { *os << c.name; }

// Runs that end through the program's own exit (a run whose keys ran out is ended by the
// runner's shim, past the record): the boot menu of a complete installation (ENTER keeps
// the active system after the first step of the countdown), the error
// screens with the end screen after them, and the whole restart up to the reset (RESTART
// with " ENDE" ends through the DOS exit where it would jump).
inline const StackCase kStackCases[] = {
    {"NotInstalledEsc", "ZWEIWELT.EXE", " ZWEIWELT", "plain", "C:\\", "ESC",
     pcsim::EngineResult::Kind::Exited},
    {"CompleteDos", "ZWEIWELT.EXE", " ZWEIWELT", "complete-dos", "C:\\", "ENTER",
     pcsim::EngineResult::Kind::Exited},
    {"CompleteW95", "ZWEIWELT.EXE", " ZWEIWELT", "complete-w95", "C:\\", "ENTER",
     pcsim::EngineResult::Kind::Exited},
    {"StartDirectoryEsc", "ZWEIWELT.EXE", " ZWEIWELT", "complete-dos", "C:\\DOS", "ESC",
     pcsim::EngineResult::Kind::Exited},
    {"Restart", "RESTART.EXE", " ENDE", "plain", "C:\\", "",
     pcsim::EngineResult::Kind::Exited},
    // The installer: its start guard, and a system test screen with the help viewer over it.
    {"InstallerGuardEsc", "EINBAUEN.EXE", " D", "floppy-made", "C:\\SYSTEME", "ESC",
     pcsim::EngineResult::Kind::Exited},
    {"InstallerHelpEsc", "EINBAUEN.EXE", " D D", "prepared-c", "C:\\SYSTEME", "F1 ESC ESC",
     pcsim::EngineResult::Kind::Exited},
    // The rescue floppy builder, whose stack is sized to its use: its start guard, and the
    // floppy test without a diskette, the abort confirmation, back and END (status 106).
    {"FirstRunGuardEsc", "ERSTLAUF.EXE", " D", "staged", "C:\\SYSTEME", "ESC",
     pcsim::EngineResult::Kind::Exited},
    {"FirstRunAbort", "ERSTLAUF.EXE", " D D", "staged", "C:\\SYSTEME", "ENTER ESC SPACE ESC END",
     pcsim::EngineResult::Kind::Exited},
};

// Runs case c with run (an engine's run function) and checks the record it left.
template <typename Run>
void CheckStackDepth(const StackCase& c, Run run) {
    sim::Pc pc;
    ASSERT_TRUE(sim::MakeProfile(c.profile, pc));
    if (c.diskette) pc.PutDisketteIn(c.diskette);
    pcsim::EngineJob job = DosJob(c.program, c.tail, c.cwd, "");
    ASSERT_TRUE(sim::ParseKeys(c.keys, job.keys, &job.swaps)) << c.keys;
    const pcsim::EngineResult result = run(pc, job);
    ASSERT_EQ(result.kind, c.ends) << result.message;
    ASSERT_TRUE(result.stack) << "the program left no stack record";
    std::cout << c.name << ": " << result.stack->depth << " of " << result.stack->size
              << " stack bytes used\n";
    EXPECT_GT(result.stack->depth, 0u);
    EXPECT_LE(result.stack->depth + kStackMargin, result.stack->size);
}

}  // namespace dosbox_test
