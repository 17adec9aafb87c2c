// Power cuts during the repair program's boot-sector writes: after a cut at any write-class
// call every file keeps its bytes, and the disk holds the old sector or the new one, never
// anything else. A cut before the new one stands leaves the repair to be made again.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <string>

#include "simulation/profiles/profiles.h"
#include "repair/own_boot_sector.h"
#include "simulation/sweeps/power_cut_sweep.h"
#include "tests/kit/sectors.h"
#include "tests/repair_kit.h"

namespace {

using namespace repairkit;

std::string Bytes(const std::array<uint8_t, 512>& sector) {
    return std::string(reinterpret_cast<const char*>(sector.data()), sector.size());
}

// again: the same repair on the PC the cut left, which must then write the new sector.
kit::CutCheck SectorIsOldOrNew(const std::string& newSector, std::function<void(sim::Pc&)> again) {
    return [newSector, again](sim::Pc& pc, const kit::DiskSnapshot& before) {
        kit::CheckFinding finding;
        const kit::DiskSnapshot after = kit::TakeSnapshot(pc);
        for (const auto& [path, entry] : before.entries) {
            const auto now = after.entries.find(path);
            if (now == after.entries.end() || now->second.bytes != entry.bytes) {
                finding.ok = false;
                finding.found += "CHANGED " + sim::Cp437ToUtf8(path) + "; ";
            }
        }
        const std::string sector = Bytes(pc.ReadBootSector());
        if (sector == newSector) {
            finding.found += "new sector";
        } else if (sector == Bytes(before.bootSector)) {
            again(pc);
            const bool repaired = Bytes(pc.ReadBootSector()) == newSector;
            finding.ok = finding.ok && repaired;
            finding.found += repaired ? "old sector; the repair made again writes the new one"
                                      : "old sector; the repair made again FAILS";
        } else {
            finding.ok = false;
            finding.found += "a sector of neither";
        }
        return finding;
    };
}

struct SweepCase {
    const char* name;
    const char* profile;
    std::array<uint8_t, 512> sectorBefore;
    std::array<uint8_t, 512> sectorAfter;
    sim::ProgramEntry program;
    const char* keys;
};

void Step(zw::Machine& m, const std::function<void(zw::Repair&)>& step) {
    zw::Repair r(m);
    r.dataDrive = 'C';
    step(r);
}

TEST(RepairBootSectorPowerCut, EveryWriteLeavesOldOrNewSector) {
    const SweepCase cases[] = {
        {"pre-test repair", "complete-dos", sim::Windows95BootSector(), sim::MsDosBootSector(), zw::RunReparier,
         "ENTER"},
        {"renewal's sector", "complete-w95", kit::SectorWithText("NOTHING"), sim::Windows95BootSector(),
         [](zw::Machine& m) { Step(m, [](zw::Repair& r) { zw::RenewBootSectorStep(r, zw::kSystemWindows95); }); },
         ""},
        {"uninstall's sector", "complete-w95", sim::Windows95BootSector(), sim::MsDosBootSector(),
         [](zw::Machine& m) { Step(m, [](zw::Repair& r) { zw::UninstallBootSectorStep(r); }); }, ""},
    };
    for (const SweepCase& c : cases) {
        sim::RunOptions options;
        options.cwd = "C:\\SYSTEME";
        sim::ParseKeys(c.keys, options.keys);
        const auto makePc = [&] {
            sim::Pc pc = Profile(c.profile);
            pc.WriteBootSector(c.sectorBefore);
            return pc;
        };
        const kit::SweepResult sweep =
            kit::SweepPowerCuts(makePc, c.program, options,
                                SectorIsOldOrNew(Bytes(c.sectorAfter), [&](sim::Pc& pc) {
                                    pc.HostBeginRun();
                                    sim::RunProgram(pc, c.program, options);
                                }));
        std::cout << c.name << ": " << sweep.writeCalls << " write-class calls\n" << sweep.Table();
        EXPECT_GE(sweep.writeCalls, 3u) << c.name;
        EXPECT_TRUE(sweep.ok()) << c.name << "\n" << sweep.Table();
    }
}

}  // namespace
