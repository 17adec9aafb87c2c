// Power cuts during the tree copy, from the disk as the stage finds it: after every
// write-class call nothing outside the target trees has changed (C:\DOS, C:\WINDOWS, the start
// files and everything else of the user's stay as they were, attributes included), the PC
// boots its MS-DOS, and the copy made again on that disk completes the trees.
#include <gtest/gtest.h>

#include <iostream>

#include "simulation/sweeps/boot_at_once.h"
#include "simulation/sweeps/power_cut_sweep.h"
#include "tests/tree_copy_check.h"

namespace {

using namespace tree_copy;

TEST(BuildTreesPowerCut, TheUsersFilesStayAndAnotherRunCompletesTheTrees) {
    for (const char drive : {'C', 'D'}) {
        const auto program = [drive](zw::Machine& m) {
            uint8_t errors = 0;
            zw::Console con(m);
            zw::BuildTrees(m, con, errors, drive == 'D' ? "D:"_t : "C:"_t);
        };
        const auto check = [drive](sim::Pc& pc, const kit::DiskSnapshot& before) {
            kit::CheckFinding finding;
            const std::string trees[] = {std::string(1, drive) + ":\\DOS-7", std::string(1, drive) + ":\\WIN-95"};
            for (const kit::DiskChange& change : kit::ChangesBetween(before, kit::TakeSnapshot(pc)))
                if (!change.path.starts_with(trees[0]) && !change.path.starts_with(trees[1])) {
                    finding.ok = false;
                    finding.found += "changed: " + kit::Describe(change) + "; ";
                }
            // The programs of the start files end at once; what counts is that MS-DOS comes up.
            const pcsim::BootReport boot = kit::BootWithProgramsEndingAtOnce(pc);
            if (boot.kind != pcsim::BootReport::Kind::Up) {
                finding.ok = false;
                finding.found += "the PC does not start: " + (boot.events.empty() ? "" : boot.events.back()) + "; ";
            }
            uint8_t errors = 0;
            if (Build(pc, drive, errors).kind != sim::Outcome::Kind::Exited || errors != 0) {
                finding.ok = false;
                finding.found += "the next copy did not end well; ";
            }
            const std::string faults = TreeCopyFaults(pc, before, drive);
            if (!faults.empty()) {
                finding.ok = false;
                finding.found += "after the next copy: " + faults;
            }
            if (finding.ok) finding.found = "user's files as before; MS-DOS starts; the next copy completes the trees";
            return finding;
        };
        sim::RunOptions options;
        options.cwd = "C:\\SYSTEME";
        const kit::SweepResult sweep = kit::SweepPowerCuts(SmallTrees, program, options, check);
        std::cout << "drive " << drive << ": " << sweep.writeCalls << " write-class calls\n" << sweep.Table();
        EXPECT_TRUE(sweep.ok()) << sweep.Table();
        EXPECT_GT(sweep.writeCalls, 30u);
    }
}

}  // namespace
