// The tree copy as TREES.EXE on a test machine against the same copy on the simulated PC:
// the same exit status, screen and disk (attributes only where the machine keeps them).
#pragma once

#include <gtest/gtest.h>

#include "tests/dosbox/engine_fixture.h"
#include "tests/dosbox/tree_copy_program.h"
#include "tests/tree_copy_check.h"

namespace dosbox_test {

template <typename RunOnEngine>
void ExpectTreeCopyAsOnTheSimulatedPc(RunOnEngine runOnEngine, bool attributesKept) {
    sim::Pc onSim = tree_copy::SmallTrees(), onEngine = tree_copy::SmallTrees();
    sim::RunOptions options;
    options.cwd = "C:\\SYSTEME";
    const sim::Outcome simEnd = sim::RunProgram(onSim, zw_trees::TreeCopyProgram, options);
    ASSERT_EQ(simEnd.kind, sim::Outcome::Kind::Exited);
    ASSERT_EQ(simEnd.status, 0);

    const pcsim::EngineResult end = runOnEngine(onEngine, DosJob("TREES.EXE", "", "C:\\SYSTEME", ""));
    ASSERT_EQ(end.kind, pcsim::EngineResult::Kind::Exited) << end.message;
    EXPECT_EQ(int{end.status}, 0) << "files not copied";
    ASSERT_TRUE(end.screen);
    EXPECT_EQ(sim::ScreenAsUtf8(pcsim::ScreenCells(*end.screen)), sim::ScreenAsUtf8(onSim.Screen()));
    EXPECT_EQ(*end.screen, sim::ScreenBytes(onSim.Screen())) << "colours";

    WorkFolder work;
    onSim.SaveFolder(work.path() / "sim");
    onEngine.SaveFolder(work.path() / "engine");
    EXPECT_EQ(DiskListing(work.path() / "engine", attributesKept),
              DiskListing(work.path() / "sim", attributesKept));
}

}  // namespace dosbox_test
