// The staging as STAGING.EXE on a test machine against the same staging on the simulated PC:
// from the medium's root in A: and again from C:\SYSTEME, where five copies have their own
// file as target. The same exit status, screen and disk (attributes only where the machine
// keeps them).
#pragma once

#include <gtest/gtest.h>

#include "tests/dosbox/engine_fixture.h"
#include "tests/dosbox/staging_program.h"
#include "simulation/runs/staging_run.h"

namespace dosbox_test {

template <typename RunOnEngine>
void ExpectStagingAsOnTheSimulatedPc(RunOnEngine runOnEngine, bool attributesKept) {
    sim::Pc onSim = stagingkit::PlainWithMedium("A:\\"), onEngine = stagingkit::PlainWithMedium("A:\\");
    for (const char* cwd : {"A:\\", "C:\\SYSTEME"}) {
        sim::RunOptions options;
        options.cwd = cwd;
        sim::ParseKeys("ESC", options.keys);
        const sim::Outcome simEnd = sim::RunProgram(onSim, zw_staging::StagingProgram, options);
        ASSERT_EQ(simEnd.kind, sim::Outcome::Kind::Exited) << cwd;
        ASSERT_EQ(simEnd.status, 101) << cwd;

        const pcsim::EngineResult end = runOnEngine(onEngine, DosJob("STAGING.EXE", "", cwd, "ESC"));
        ASSERT_EQ(end.kind, pcsim::EngineResult::Kind::Exited) << cwd << ": " << end.message;
        EXPECT_EQ(int{end.status}, 101) << cwd;
        ASSERT_TRUE(end.screen) << cwd;
        EXPECT_EQ(*end.screen, sim::ScreenBytes(onSim.Screen())) << cwd;

        WorkFolder work;
        onSim.SaveFolder(work.path() / "sim");
        onEngine.SaveFolder(work.path() / "engine");
        EXPECT_EQ(DiskListing(work.path() / "engine", attributesKept),
                  DiskListing(work.path() / "sim", attributesKept))
            << cwd;
        for (const auto& file : stagingkit::kMedium)
            EXPECT_EQ(onEngine.HostReadFile(std::string("C:\\SYSTEME\\") + file.staged), stagingkit::StagedBytes(file))
                << cwd << ": " << file.staged;
    }
}

}  // namespace dosbox_test
