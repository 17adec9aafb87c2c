// Power cuts in the start-file set and in the path-patch step, each swept from the disk as
// the stage finds it: after every write-class call the PC boots, and every start file of the
// user's (CONFIG.SYS, AUTOEXEC.BAT, the INI files of the WIN-95 tree) is whole somewhere on
// the disk, as it was or as the stage makes it, and never half written in its place.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <string>

#include "installer/build_trees.h"
#include "installer/patch_paths.h"
#include "installer/start_files.h"
#include "simulation/sweeps/power_cut_sweep.h"
#include "tests/start_file_check.h"
#include "tests/tree_copy_check.h"
#include "simulation/boot/system_boot.h"

namespace {

using zw::operator""_t;

using start_files::StartFile;

kit::CheckFinding CheckCut(sim::Pc& pc, const std::vector<StartFile>& files) {
    kit::CheckFinding finding;
    std::string displaced;
    const std::string faults = start_files::Faults(kit::TakeSnapshot(pc), files, displaced);
    if (!faults.empty()) finding = {false, faults};
    const pcsim::ProgramRunner exitAtOnce = [](sim::Pc&, const std::string&, const std::string&,
                                               const std::string&, const std::string&,
                                               pcsim::KeyScript&) { return pcsim::ProgramRun{}; };
    if (pc.settings().diskette != sim::Diskette::None) pc.TakeDisketteOut();
    const pcsim::BootReport boot = pcsim::BootPc(pc, {}, exitAtOnce);
    const bool up = boot.kind == pcsim::BootReport::Kind::Up;
    if (!up) finding.ok = false;
    finding.found += std::string(up ? "PC starts" : "PC DOES NOT START") + "; start files " +
                     (displaced.empty() ? "in place" : displaced);
    return finding;
}

// The start files with the bytes the stage finds and those the uncut stage leaves.
std::vector<StartFile> StartFiles(const std::function<sim::Pc()>& make, const sim::ProgramEntry& stage,
                                  const std::vector<std::pair<std::string, std::string>>& moves) {
    sim::Pc pc = make();
    std::vector<StartFile> files;
    for (const auto& [from, to] : moves)
        files.push_back({to, *pc.HostReadFile(from), "", pc.HostReadFile(to).value_or("")});
    sim::RunProgram(pc, stage, {});
    for (StartFile& f : files) f.after = pc.HostReadFile(f.where).value_or("(gone)");
    return files;
}

void Sweep(const char* what, const std::function<sim::Pc()>& make, const sim::ProgramEntry& stage,
           const std::vector<std::pair<std::string, std::string>>& moves) {
    const std::vector<StartFile> files = StartFiles(make, stage, moves);
    const kit::SweepResult sweep = kit::SweepPowerCuts(
        make, stage, {}, [&](sim::Pc& pc, const kit::DiskSnapshot&) { return CheckCut(pc, files); });
    std::cout << what << ": " << sweep.writeCalls << " write-class calls\n" << sweep.Table();
    EXPECT_GT(sweep.writeCalls, 0u);
    EXPECT_TRUE(sweep.ok()) << sweep.Table();
}

sim::Pc FloppyMade() {
    sim::Pc pc;
    sim::MakeProfile("floppy-made", pc);
    return pc;
}

TEST(StartFilesPowerCut, StartFilesBack) {
    Sweep("start files back on floppy-made", FloppyMade,
          [](zw::Machine& m) {
              zw::Console con(m);
              zw::RestoreStartFiles(m, con);
          },
          {{"C:\\CONFIG.ZWO", "C:\\CONFIG.SYS"}, {"C:\\AUTOEXEC.ZWO", "C:\\AUTOEXEC.BAT"}});
}

// The disk at the path-patch step: the start files back, the trees copied (two files each)
// and C:\DOS-02 the copy of AUTOEXEC.BAT the backup stage parks.
TEST(StartFilesPowerCut, PathPatchStep) {
    for (const char drive : {'C', 'D'}) {
        const auto make = [drive] {
            sim::Pc pc = tree_copy::SmallTrees();
            pc.HostWriteFile("C:\\CONFIG.ZWO", *pc.HostReadFile("C:\\CONFIG.SYS"));
            pc.HostWriteFile("C:\\AUTOEXEC.ZWO", *pc.HostReadFile("C:\\AUTOEXEC.BAT"));
            for (const char* ini : {"WIN.INI", "SYSTEM.INI"})
                pc.HostWriteFile(std::string("C:\\WINDOWS\\") + ini,
                                 std::string("[") + ini + "]\r\np=C:\\WINDOWS\\A;C:\\DOS\r\n", 33);
            pc.HostMkdir("C:\\SYSTEME");
            sim::RunProgram(pc, [drive](zw::Machine& m) {
                zw::Console con(m);
                uint8_t errors = 0;
                zw::RestoreStartFiles(m, con);
                zw::BuildTrees(m, con, errors, drive == 'D' ? "D:"_t : "C:"_t);
            }, {});
            pc.HostWriteFile("C:\\DOS-02", *pc.HostReadFile("C:\\AUTOEXEC.BAT"));
            return pc;
        };
        const std::string win95 = std::string(1, drive) + ":\\WIN-95\\";
        Sweep(drive == 'D' ? "path-patch step, drive D:" : "path-patch step, drive C:", make,
              [drive](zw::Machine& m) {
                  zw::Console con(m);
                  uint8_t errors = 0;
                  zw::PatchStartAndIniFiles(m, con, errors, drive == 'D' ? "D:"_t : "C:"_t);
              },
              {{"C:\\CONFIG.SYS", "C:\\CONFIG.SYS"}, {"C:\\AUTOEXEC.BAT", "C:\\AUTOEXEC.BAT"},
               {"C:\\DOS-02", "C:\\DOS-02"}, {win95 + "WIN.INI", win95 + "WIN.INI"},
               {win95 + "SYSTEM.INI", win95 + "SYSTEM.INI"}});
    }
}

}  // namespace
