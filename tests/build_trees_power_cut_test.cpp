// Power cuts during the tree copy, from the disk as the stage finds it: after every
// write-class call nothing outside the target trees has changed (C:\DOS, C:\WINDOWS, the start
// files and everything else of the user's stay as they were, attributes included), and the
// copy made again on that disk completes the trees.
#include <gtest/gtest.h>

#include <iostream>

#include "tests/kit/power_cut_sweep.h"
#include "tests/tree_copy_check.h"

namespace {

using namespace tree_copy;

// plain cut down to a few files of each kind, so the sweep stays short: a hidden read-only
// program, an empty file, a read-only INI file, one of two blocks and a subdirectory.
sim::Pc StageStart() {
    sim::Pc pc = Plain();
    for (const Pair& pair : kPairs)
        for (const sim::Entry& e : pc.HostList(pair.source))
            if (!(e.attributes & zw::kAttrDirectory) && e.name != "COMMAND.COM" && e.name != "PROTOCOL.INI" &&
                e.name != "WIN.INI" && e.name != "USER.EXE")
                pc.HostRemove(pair.source + "\\" + e.name);
    pc.HostWriteFile("C:\\DOS\\VERSTECK.SYS", "hidden and read-only", 0x23);
    pc.HostWriteFile("C:\\DOS\\LEER.DAT", "");
    pc.HostWriteFile("C:\\WINDOWS\\ZWEI.DAT", std::string(70'000, 'z'));
    pc.HostWriteFile("C:\\WINDOWS\\MSAPPS\\MSINFO.EXE", "not copied");
    pc.HostWriteFile("C:\\CONFIG.ZWO", "FILES=40\r\n");
    pc.HostWriteFile("C:\\AUTOEXEC.ZWO", "PATH C:\\DOS\r\n");
    return pc;
}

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
            if (finding.ok) finding.found = "user's files as before; the next copy completes the trees";
            return finding;
        };
        sim::RunOptions options;
        options.cwd = "C:\\SYSTEME";
        const kit::SweepResult sweep = kit::SweepPowerCuts(StageStart, program, options, check);
        std::cout << "drive " << drive << ": " << sweep.writeCalls << " write-class calls\n" << sweep.Table();
        EXPECT_TRUE(sweep.ok()) << sweep.Table();
        EXPECT_GT(sweep.writeCalls, 30u);
    }
}

}  // namespace
