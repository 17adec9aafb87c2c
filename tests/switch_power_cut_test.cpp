// Power cuts during a whole switch, both ways: after a cut at any write nothing of the user's
// is lost (every file's bytes are still on the disk, under its old or its new name), and the
// boot sector and the live loader either belong to the same system or every file needed to
// put them right is still there; the next start runs on what the cut left.
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <set>
#include <string>

#include "common/disk/boot_sector.h"
#include "common/disk/system_recognition.h"
#include "simulation/profiles/profiles.h"
#include "switcher/zweiwelt.h"
#include "simulation/sweeps/power_cut_sweep.h"
#include "tests/screen_probe.h"
#include "simulation/runs/switch_run.h"

namespace {

using namespace switchkit;

const char* SystemName(zw::SystemCode code) {
    return code == zw::kSystemMsDos ? "MS-DOS" : code == zw::kSystemWindows95 ? "Windows 95" : "none";
}

zw::SystemCode SectorSystem(const sim::Pc& pc) {
    zw::SectorBuffer sector;
    const auto bytes = pc.ReadBootSector();
    for (size_t i = 0; i < bytes.size(); ++i) sector.bytes[i] = bytes[i];
    return zw::RecogniseSectorText(sector);
}

// Whose IO.SYS is live: the bytes of either system's loader.
zw::SystemCode LiveLoader(const sim::Pc& pc) {
    const auto io = pc.HostReadFile("C:\\IO.SYS");
    if (!io) return zw::kSystemUnknown;
    if (io == Profile("complete-dos").HostReadFile("C:\\IO.SYS")) return zw::kSystemMsDos;
    if (io == Profile("complete-w95").HostReadFile("C:\\IO.SYS")) return zw::kSystemWindows95;
    return zw::kSystemUnknown;
}

kit::CheckFinding CheckAfterCut(sim::Pc& pc, const kit::DiskSnapshot& before) {
    kit::CheckFinding finding;
    const kit::DiskSnapshot after = kit::TakeSnapshot(pc);
    std::multiset<std::string> present;
    for (const auto& [path, entry] : after.entries) present.insert(entry.bytes);
    for (const auto& [path, entry] : before.entries) {
        if (entry.attributes & zw::kAttrDirectory) continue;
        // The leaving Windows 95's sector file is written anew first; a cut inside that save
        // leaves it short, while the disk still holds the sector the next switch saves again.
        if (path == kBootW95 && SectorSystem(pc) == zw::kSystemWindows95) continue;
        if (present.count(entry.bytes) == 0) {
            finding.ok = false;
            finding.found += "LOST " + sim::Cp437ToUtf8(path) + "; ";
        }
    }
    const zw::SystemCode sector = SectorSystem(pc), loader = LiveLoader(pc);
    finding.found += std::string("sector ") + SystemName(sector) + ", IO.SYS " + SystemName(loader);
    finding.found += sector == loader ? " (agree)" : " (differ: the rescue floppy renews them)";

    sim::RunOptions options;
    options.tail = " ZWEIWELT";
    const sim::Outcome next = sim::RunProgram(pc, zw::RunZweiwelt, options);
    finding.found += "; next start: ";
    if (next.kind == sim::Outcome::Kind::Exited)
        finding.found += "ends with " + std::to_string(next.status);
    else
        finding.found += "waits at \"" + probe::Row(pc, 8).substr(0, 40) + "\"";
    return finding;
}

TEST(SwitchPowerCut, EveryCutKeepsTheUsersFiles) {
    for (const char* profile : {"complete-dos", "complete-w95"}) {
        const kit::SweepResult sweep =
            kit::SweepPowerCuts([&] { return Profile(profile); }, SwitchProgram, {}, CheckAfterCut);
        std::cout << "switch from " << profile << ": " << sweep.writeCalls
                  << " write-class calls\n" << sweep.Table();
        EXPECT_GT(sweep.writeCalls, 15u) << profile;
        EXPECT_TRUE(sweep.ok()) << profile << "\n" << sweep.Table();
    }
}

}  // namespace
