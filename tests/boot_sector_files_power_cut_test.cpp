// Power cuts while the live boot sector is saved: after a cut at any write the partition boot
// sector and every other file are as before, and the next save leaves a complete file.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "common/disk/boot_sector_files.h"
#include "simulation/profiles/profiles.h"
#include "simulation/sweeps/power_cut_sweep.h"

namespace {

using namespace zw;
using kit::DiskChange;

void SaveProgram(Machine& pc) {
    SectorBuffer sector;
    sector.Zero();
    (void)SaveLiveBootSector(pc, sector, kSwitcherSystemTexts);
}

const std::string kBootDos = "C:\\SYSTEME\\BOOT-DOS.\xC4\xC4\xC4";

// The cut may only have touched C:\SYSTEME (made anew) and the boot-sector file; a save at
// the next start must then write the live sector whole, with attributes 39.
kit::CheckFinding CheckAfterCut(sim::Pc& pc, const kit::DiskSnapshot& before) {
    const std::string& file = kBootDos;
    kit::CheckFinding finding;
    for (const DiskChange& change : kit::ChangesBetween(before, kit::TakeSnapshot(pc))) {
        if (change.path == file || (change.path == "C:\\SYSTEME" &&
                                    change.kind == DiskChange::Kind::Added))
            continue;
        finding.ok = false;
        finding.found += "lost or changed: " + kit::Describe(change) + "; ";
    }
    const auto bytes = pc.HostReadFile(file);
    const auto attributes = pc.HostAttributes(file);
    finding.found += bytes ? "file " + std::to_string(bytes->size()) + " bytes, attributes " +
                                 std::to_string(*attributes)
                           : "no file";
    sim::RunProgram(pc, SaveProgram, {});
    const auto sector = pc.ReadBootSector();
    const bool whole = pc.HostReadFile(file) ==
                           std::string(reinterpret_cast<const char*>(sector.data()), 512) &&
                       pc.HostAttributes(file) == 39;
    finding.found += whole ? "; next save: whole, 39" : "; next save: NOT whole";
    finding.ok = finding.ok && whole;
    return finding;
}

sim::Pc UsersPc() {
    sim::Pc pc;
    pc.WriteBootSector(sim::MsDosBootSector());
    pc.HostWriteFile("C:\\CONFIG.SYS", "DEVICE=C:\\DOS\\HIMEM.SYS\r\n");
    pc.HostWriteFile("C:\\AUTOEXEC.BAT", "@ECHO OFF\r\n");
    pc.HostWriteFile("C:\\DOS\\HIMEM.SYS", "himem", zw::kAttrArchive | zw::kAttrReadOnly);
    return pc;
}

TEST(SaveLiveBootSectorPowerCut, EveryCutLeavesTheUsersFilesAndTheNextSaveRepairs) {
    struct Case {
        const char* what;
        sim::Pc (*make)();
    };
    // A small MS-DOS PC with the user's start files, with and without a saved file from before.
    const Case cases[] = {
        {"saved file exists",
         [] {
             sim::Pc pc = UsersPc();
             pc.HostWriteFile(kBootDos, std::string(512, 'o'), 39);
             return pc;
         }},
        {"no C:\\SYSTEME yet", UsersPc},
    };
    for (const Case& c : cases) {
        const kit::SweepResult sweep = kit::SweepPowerCuts(c.make, SaveProgram, {}, CheckAfterCut);
        std::cout << c.what << ": " << sweep.writeCalls << " write-class calls\n" << sweep.Table();
        EXPECT_EQ(sweep.writeCalls, 5u) << c.what;  // one call before the create, the 512 bytes in one
        EXPECT_TRUE(sweep.ok()) << c.what << "\n" << sweep.Table();
    }
}

}  // namespace
