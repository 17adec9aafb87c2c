// Power cuts while the live boot sector is saved, each call cut whole or torn as a real disk
// can tear it: after a cut the partition boot sector and every other file are as before, a
// whole save stands, and the next save leaves a complete file.
#include <gtest/gtest.h>

#include <array>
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
const std::string kScratch = "C:\\SYSTEME\\ZWKOPIE.$$$";

std::string Bytes(const std::array<uint8_t, 512>& sector) {
    return std::string(reinterpret_cast<const char*>(sector.data()), sector.size());
}

// The cut may only have touched C:\SYSTEME (made anew), the boot-sector file and the scratch
// file beside it. The save stands whole, old or new, under its name, or, with the old one
// already removed, the new one whole under the scratch name: never a file made anew whose
// sector has not reached the disk, which a later switch or REPARIER would find empty. A save
// at the next start must then write the live sector whole, with attributes 39.
kit::CheckFinding CheckAfterCut(sim::Pc& pc, const kit::DiskSnapshot& before) {
    const std::string& file = kBootDos;
    kit::CheckFinding finding;
    for (const DiskChange& change : kit::ChangesBetween(before, kit::TakeSnapshot(pc))) {
        if (change.path == file || change.path == kScratch ||
            (change.path == "C:\\SYSTEME" && change.kind == DiskChange::Kind::Added))
            continue;
        finding.ok = false;
        finding.found += "lost or changed: " + kit::Describe(change) + "; ";
    }
    const std::string live = Bytes(pc.ReadBootSector());
    const auto old = before.entries.find(file);
    const auto bytes = pc.HostReadFile(file);
    const auto scratch = pc.HostReadFile(kScratch);
    const bool whole = bytes ? *bytes == live || (old != before.entries.end() && *bytes == old->second.bytes)
                             : old == before.entries.end() || scratch == live;
    finding.ok = finding.ok && whole;
    finding.found += bytes ? "file " + std::to_string(bytes->size()) + " bytes" : "no file";
    finding.found += whole ? ", a whole save" : ", NO WHOLE SAVE";
    sim::RunProgram(pc, SaveProgram, {});
    const bool next = pc.HostReadFile(file) == live && pc.HostAttributes(file) == 39 &&
                      !pc.HostAttributes(kScratch);
    finding.found += next ? "; next save: whole, 39" : "; next save: NOT whole";
    finding.ok = finding.ok && next;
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
    using Leaves = sim::Pc::CutLeaves;
    for (const Case& c : cases)
        for (const Leaves leaves : {Leaves::kCallDone, Leaves::kRenameTorn, Leaves::kChainMissing}) {
            const kit::SweepResult sweep = kit::SweepPowerCuts(c.make, SaveProgram, {}, CheckAfterCut, leaves);
            std::cout << c.what << ", " << kit::CutLeavesName(leaves) << ": " << sweep.writeCalls
                      << " write-class calls\n" << sweep.Table();
            EXPECT_FALSE(sweep.rows.empty()) << c.what;
            EXPECT_TRUE(sweep.ok()) << c.what << ", " << kit::CutLeavesName(leaves) << "\n"
                                    << sweep.Table();
        }
}

}  // namespace
