// Power cuts during ANLAUFEN's writes: the staging from the medium in A:, and the proposal
// files. After every write-class call the PC is switched on again (the medium taken out, as
// a diskette in A: would be booted); after a cut in the staging, a new staging must finish.
// Nothing of the user's may change: ANLAUFEN writes only C:\SYSTEME and C:\*.NEU, and sets
// C:\CONFIG.SYS and C:\AUTOEXEC.BAT to archive only.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "simulation/sweeps/boot_at_once.h"
#include "simulation/sweeps/power_cut_sweep.h"
#include "simulation/runs/staging_run.h"

namespace {

using kit::DiskChange;

bool UnderSysteme(const std::string& path) { return path == "C:\\SYSTEME" || path.rfind("C:\\SYSTEME\\", 0) == 0; }

// The changes that are ANLAUFEN's own; every other one is a loss of the user's.
bool AnlaufensOwn(const DiskChange& change) {
    if (UnderSysteme(change.path) || change.path == "C:\\CONFIG.NEU" || change.path == "C:\\AUTOEXEC.NEU") return true;
    const bool startFile = change.path == "C:\\CONFIG.SYS" || change.path == "C:\\AUTOEXEC.BAT";
    return startFile && change.kind == DiskChange::Kind::Attributes && change.attributes == zw::kAttrArchive;
}

// The medium, if in A:, is out for the boot and in again afterwards.
kit::CheckFinding UsersDiskKeptAndStarts(sim::Pc& pc, const kit::DiskSnapshot& before) {
    kit::CheckFinding finding;
    std::string foreign;
    for (const DiskChange& change : kit::ChangesBetween(before, kit::TakeSnapshot(pc)))
        if (!AnlaufensOwn(change)) foreign += (foreign.empty() ? "" : "; ") + kit::Describe(change);
    const bool medium = pc.settings().diskette != sim::Diskette::None;
    const std::string name = medium ? pc.TakeDisketteOut() : "";
    const pcsim::BootReport boot = kit::BootWithProgramsEndingAtOnce(pc);
    const bool starts = boot.kind == pcsim::BootReport::Kind::Up;
    finding.ok = foreign.empty() && starts;
    finding.found = (foreign.empty() ? std::string("user's files unchanged") : "changed: " + foreign) +
                    (starts ? "; starts" : "; does not start");
    if (medium) pc.PutDisketteIn(name);
    return finding;
}

// After the boot, a new staging from the medium finishes with all eight files.
kit::CheckFinding KeptAndStagedAgain(sim::Pc& pc, const kit::DiskSnapshot& before) {
    kit::CheckFinding finding = UsersDiskKeptAndStarts(pc, before);
    bool staged = stagingkit::RunStaging(pc, "A:\\", "ESC").status == 101 &&
                  pc.HostAttributes("C:\\SYSTEME\\INSTALL.BAT").has_value();
    for (const auto& file : stagingkit::kMedium)
        staged = staged && pc.HostReadFile(std::string("C:\\SYSTEME\\") + file.staged) == stagingkit::StagedBytes(file);
    finding.ok = finding.ok && staged;
    finding.found += staged ? "; staged again: 8 files" : "; staged again: NOT all files";
    return finding;
}

void Report(const char* what, const kit::SweepResult& sweep) {
    std::cout << what << ": " << sweep.writeCalls << " write-class calls\n" << sweep.Table();
}

TEST(StagingPowerCut, NothingOfTheUsersChangesAndThePcStarts) {
    const auto makePc = [] { return stagingkit::PlainWithMedium("A:\\"); };
    stagingkit::SeamRun run;
    sim::RunOptions options;
    options.cwd = "A:\\";
    options.keys = {27};
    const kit::SweepResult sweep = kit::SweepPowerCuts(makePc, run.Staging(), options, KeptAndStagedAgain);
    Report("staging from A:\\", sweep);
    EXPECT_TRUE(sweep.ok()) << sweep.Table();
    EXPECT_GT(sweep.writeCalls, 30u);
}

TEST(StagingPowerCut, ProposalFilesLeaveTheUsersStartFiles) {
    const auto makePc = [] {
        sim::Pc pc;
        sim::MakeProfile("plain", pc);
        pc.HostWriteFile("C:\\CONFIG.SYS", "DEVICE=C:\\DOS\\HIMEM.SYS\r\nDEVICE=C:\\DOS\\SMARTDRV.EXE /DOUBLE_BUFFER\r\n",
                         zw::kAttrReadOnly | zw::kAttrArchive);
        pc.HostWriteFile("C:\\AUTOEXEC.BAT", "@ECHO OFF\r\nPATH C:\\WINDOWS;C:\\DOS\r\nWIN\r\n",
                         zw::kAttrReadOnly | zw::kAttrArchive);
        return pc;
    };
    stagingkit::SeamRun run;
    const kit::SweepResult sweep = kit::SweepPowerCuts(makePc, run.NewStartFiles(), {}, UsersDiskKeptAndStarts);
    Report("CONFIG.NEU and AUTOEXEC.NEU", sweep);
    EXPECT_TRUE(sweep.ok()) << sweep.Table();
    EXPECT_GT(sweep.writeCalls, 8u);
}

}  // namespace
