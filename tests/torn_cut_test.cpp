// Power cuts inside a call, as a real disk's separate directory and FAT writes leave them: a
// rename with both names standing, a close whose size reached the entry but whose clusters
// did not. The switch both ways and the completion's Windows 95 backups are cut so at each of
// their renames or closes, and whole after each call too; then the PC is switched on as the
// user would (the rescue floppy's REPARIER where it does not start). It must come up with the
// user's files whole, and what a later switch or REPARIER reads must hold what it is taken for.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/disk/catalogue.h"
#include "simulation/runs/switch_run.h"
#include "simulation/sweeps/power_cut_sweep.h"
#include "simulation/sweeps/recovery_sweeps.h"

namespace {

using Leaves = sim::Pc::CutLeaves;

const std::string kBootW95 = "C:\\SYSTEME\\BOOT-W95.\xC4\xC4\xC4";
const std::string kBootDos = "C:\\SYSTEME\\BOOT-DOS.\xC4\xC4\xC4";
const std::string kScratch = "C:\\SYSTEME\\ZWKOPIE.$$$";
const std::string kSwitchMarker = "C:\\SYSTEME\\WECHSLE";

// The size the file's directory entry shows, as a program's search finds it (-1: none).
int64_t EntrySize(sim::Pc& pc, const std::string& path) {
    int64_t size = -1;
    sim::RunProgram(pc, [&](zw::Machine& m) {
        zw::Dta dta;
        if (m.FindFirst(path.c_str(), zw::kAttrHidden | zw::kAttrSystem | zw::kAttrReadOnly, dta).ok())
            size = dta.size;
    }, {});
    return size;
}

// A boot-sector save holds a whole sector of its system, or is not there; one not there
// while the scratch file holds that sector is the save taken away before the scratch file
// took its place, which the next save from that system makes again.
std::string SaveFault(const sim::Pc& pc, const std::string& file, const std::string& sector) {
    const auto bytes = pc.HostReadFile(file);
    if (!bytes) return "";
    return *bytes == sector ? "" : file.substr(11, 8) + " holds " + std::to_string(bytes->size()) + " other bytes; ";
}

struct Path {
    const char* name;
    std::vector<Leaves> modes;
};

// After every cut, torn or whole: the PC comes up by itself or with REPARIER, the saved
// boot sectors are whole, no save or start file is left with a size its clusters do not hold
// (only markers, whose presence alone counts, and the scratch file may be), and the switch
// marker is gone once the PC is up.
TEST(TornCut, ThePcComesUpAndTheSavesAreWhole) {
    const Path paths[] = {
        {"switch Windows 95 to MS-DOS", {Leaves::kCallDone, Leaves::kRenameTorn, Leaves::kChainMissing}},
        {"switch MS-DOS to Windows 95", {Leaves::kCallDone, Leaves::kRenameTorn, Leaves::kChainMissing}},
        {"completion: Windows 95 backups", {Leaves::kRenameTorn, Leaves::kChainMissing}},
    };
    const std::string w95 = switchkit::Bytes(sim::Windows95BootSector());
    const std::string dos = switchkit::Bytes(sim::MsDosBootSector());
    for (const Path& p : paths) {
        const kit::WritePath& path = kit::WritePathNamed(p.name);
        const kit::UncutRun uncut = kit::RunUncut(path);
        const bool hadW95Save = path.make().HostReadFile(kBootW95).has_value();
        for (const Leaves leaves : p.modes) {
            unsigned cuts = 0;
            for (unsigned cut = 1; cut <= uncut.calls.size(); ++cut) {
                if (!kit::CutTearsCall(leaves, uncut.calls[cut - 1])) continue;
                ++cuts;
                SCOPED_TRACE(std::string(p.name) + ", " + kit::CutLeavesName(leaves) + " at call " + std::to_string(cut));
                std::string fault;
                const auto saves = [&](sim::Pc& pc) {
                    fault += SaveFault(pc, kBootW95, w95) + SaveFault(pc, kBootDos, dos);
                    if (hadW95Save && !pc.HostReadFile(kBootW95) && pc.HostReadFile(kScratch) != w95)
                        fault += "no Windows 95 save; ";
                };
                const auto cutLeft = [&](sim::Pc& pc) {
                    saves(pc);
                    for (const std::string& file : std::vector<std::string>{kBootW95, kBootDos, "C:\\CONFIG.SYS",
                                                                            "C:\\AUTOEXEC.BAT", "C:\\W95-01",
                                                                            "C:\\SYSTEME\\W95-01"}) {
                        const auto bytes = pc.HostReadFile(file);
                        if (bytes && EntrySize(pc, file) != static_cast<int64_t>(bytes->size()))
                            fault += file + " has a size its clusters do not hold; ";
                    }
                };
                const auto recovered = [&](sim::Pc& pc) {
                    saves(pc);
                    if (pc.HostAttributes(kSwitchMarker)) fault += "WECHSLE still there; ";
                };
                const kit::Recovery r = kit::RecoverAfterCut(path, uncut, cut, leaves, cutLeft, recovered);
                EXPECT_NE(r.left, kit::kNotCutHere);
                EXPECT_TRUE(r.recovered) << r.Line();
                EXPECT_EQ(fault, "") << r.Line();
            }
            EXPECT_GT(cuts, 0u) << p.name << ", " << kit::CutLeavesName(leaves);
        }
    }
}

}  // namespace
