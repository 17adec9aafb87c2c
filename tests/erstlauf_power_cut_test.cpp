// Power cuts during ERSTLAUF on the staged PC: after every write-class call (SYS's own
// writes included) the PC is switched on again, first with the diskette left in A:, then with
// it taken out. The user's CONFIG.SYS and AUTOEXEC.BAT must stand, byte for byte, under one of
// their names (C:\ as they were, C:\*.ZWO, or A:\ORIGINAL), and the PC must start from C:.
#include <gtest/gtest.h>

#include <iostream>

#include "floppy/erstlauf.h"
#include "simulation/profiles/profiles.h"
#include "simulation/sweeps/boot_at_once.h"
#include "simulation/sweeps/power_cut_sweep.h"

namespace {

sim::Pc StagedWithEmptyDiskette() {
    sim::Pc pc;
    EXPECT_TRUE(sim::MakeProfile("staged", pc));
    pc.PutDisketteIn("EMPTY");
    return pc;
}

// Where the bytes of the user's file stand now ("" when nowhere).
std::string WhereKept(sim::Pc& pc, const std::string& bytes, std::initializer_list<const char*> places) {
    std::string found;
    for (const char* place : places)
        if (pc.HostReadFile(place) == bytes) found += (found.empty() ? "" : ", ") + std::string(place);
    return found;
}

std::string BootOutcome(sim::Pc& pc) {
    const pcsim::BootReport boot = kit::BootWithProgramsEndingAtOnce(pc);
    if (boot.kind == pcsim::BootReport::Kind::Up) return "starts";
    return "does not start (" + (boot.events.empty() ? std::string() : boot.events.back()) + ")";
}

TEST(ErstlaufPowerCut, TheUsersStartFilesStayAndThePcStartsFromC) {
    const sim::Pc staged = StagedWithEmptyDiskette();
    const std::string config = *staged.HostReadFile("C:\\CONFIG.SYS");
    const std::string autoexec = *staged.HostReadFile("C:\\AUTOEXEC.BAT");

    const auto check = [&](sim::Pc& pc, const kit::DiskSnapshot&) {
        kit::CheckFinding finding;
        const std::string configAt =
            WhereKept(pc, config, {"C:\\CONFIG.SYS", "C:\\CONFIG.ZWO", "A:\\ORIGINAL\\CONFIG.SYS"});
        const std::string autoexecAt = WhereKept(
            pc, autoexec, {"C:\\AUTOEXEC.BAT", "C:\\AUTOEXEC.ZWO", "A:\\ORIGINAL\\AUTOEXEC.BAT"});
        const std::string withDiskette = BootOutcome(pc);
        pc.TakeDisketteOut();
        const std::string fromC = BootOutcome(pc);
        finding.ok = !configAt.empty() && !autoexecAt.empty() && fromC == "starts";
        finding.found = "CONFIG.SYS in " + (configAt.empty() ? "none" : configAt) +
                        "; AUTOEXEC.BAT in " + (autoexecAt.empty() ? "none" : autoexecAt) +
                        "; diskette in: " + withDiskette + "; diskette out: " + fromC;
        return finding;
    };
    sim::RunOptions options;
    options.cwd = "C:\\SYSTEME";
    options.tail = " D D";
    ASSERT_TRUE(sim::ParseKeys("ENTER DISK-OUT ENTER", options.keys, &options.swaps));
    const kit::SweepResult sweep =
        kit::SweepPowerCuts(StagedWithEmptyDiskette, zw::RunErstlauf, options, check);
    // The table without the disk's changes; cuts in a row that found the same are one line.
    std::cout << sweep.writeCalls << " write-class calls\n| cuts | calls | found |\n|---|---|---|\n";
    for (size_t i = 0; i < sweep.rows.size();) {
        size_t j = i;
        std::string calls = sweep.rows[i].call;
        while (j + 1 < sweep.rows.size() && sweep.rows[j + 1].finding.found == sweep.rows[i].finding.found) {
            ++j;
            if (calls.find(sweep.rows[j].call) == std::string::npos) calls += ", " + sweep.rows[j].call;
        }
        std::cout << "| " << sweep.rows[i].firstCut << "–" << sweep.rows[j].lastCut << " | " << calls
                  << " | " << (sweep.rows[i].finding.ok ? "" : "UNSAFE: ") << sweep.rows[i].finding.found
                  << " |\n";
        i = j + 1;
    }
    EXPECT_TRUE(sweep.ok()) << sweep.Table();
    EXPECT_GT(sweep.writeCalls, 40u);
}

}  // namespace
