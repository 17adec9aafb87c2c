// Power cuts in the renewal (F5) and the uninstall (F6): after every write-class call the PC
// is switched on from its hard disk, and the table says whether it starts and whether its boot
// sector belongs to the live IO.SYS. Then the rescue floppy goes in and the same action runs
// again from it: every cut must end, after that, with a PC that starts and the disk an uncut
// run leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

#include "simulation/sweeps/power_cut_sweep.h"
#include "simulation/runs/repair_action_run.h"
#include "tests/screen_probe.h"

namespace {

using namespace repair_kit;

const std::string kFromC = "C:\\SYSTEME", kFromA = "A:\\SYSTEME";

std::string SystemName(zw::SystemCode code) {
    return code == zw::kSystemMsDos ? "MS-DOS 6.22" : code == zw::kSystemWindows95 ? "Windows 95" : "none";
}

std::string Trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

kit::DiskSnapshot HardDisk(const sim::Pc& pc) {
    kit::DiskSnapshot snapshot = kit::TakeSnapshot(pc);
    std::erase_if(snapshot.entries, [](const auto& entry) { return entry.first.starts_with("A:"); });
    return snapshot;
}

// The profile with its copied trees cut down to a few files a directory: the uninstall's
// passes over them stay the same, the sweep takes a cut after each of far fewer deletes.
sim::Pc SmallTrees(const char* profile, bool floppyIn) {
    sim::Pc pc = Profile(profile, floppyIn);
    for (const char* drive : {"C:", "D:"})
        for (const char* tree : {"\\DOS-7", "\\WIN-95", "\\WIN-95\\SYSTEM"}) {
            const std::string directory = std::string(drive) + tree;
            unsigned kept = 0;
            for (const sim::Entry& entry : pc.HostList(directory))
                if (!(entry.attributes & zw::kAttrDirectory) && ++kept > 3) pc.HostRemove(directory + "\\" + entry.name);
        }
    return pc;
}

struct Sweep {
    const char* profile;
    Action action;
    std::string start;
};

void SweepAndPrint(const Sweep& s) {
    const auto makePc = [&] { return SmallTrees(s.profile, s.start == kFromA); };
    const char* name = s.action == Action::kRenew ? "F5" : "F6";
    // What uncut runs leave, from the floppy and from where the sweep started: the disks a
    // recovery may reach. Cut late, a run from the floppy may find the trees gone and no longer
    // be offered the uninstall; the hard disk is then as an uncut run from C:\SYSTEME leaves it.
    std::vector<kit::DiskSnapshot> goals;
    for (const std::string& from : {kFromA, s.start}) {
        sim::Pc uncut = makePc();
        if (uncut.settings().diskette == sim::Diskette::None) uncut.PutDisketteIn("RESCUE");
        RunAction(uncut, s.action, from);
        goals.push_back(HardDisk(uncut));
    }

    const auto check = [&](sim::Pc& pc, const kit::DiskSnapshot&) {
        kit::CheckFinding finding;
        const std::string at = Trimmed(probe::Text(pc, 31, 13, 45));
        const auto io = pc.HostReadFile("C:\\IO.SYS");
        const std::string live = io ? pcsim::LoaderSystem(*io) : "";
        const std::string sector = SystemName(SectorSystem(pc));
        const bool agree = sector == (live.empty() ? "none" : live);
        const bool starts = Boot(pc).kind == pcsim::BootReport::Kind::Up;

        pc.PutDisketteIn("RESCUE");
        RunAction(pc, s.action, kFromA, "J SPACE N");
        std::vector<kit::DiskChange> rest = kit::ChangesBetween(goals[0], HardDisk(pc));
        for (const kit::DiskSnapshot& goal : goals) {
            std::vector<kit::DiskChange> changes = kit::ChangesBetween(goal, HardDisk(pc));
            if (changes.size() < rest.size()) rest = changes;
        }
        // An empty tree directory left over loses nothing and keeps nothing of the system's.
        const bool emptyDirectoriesOnly = std::all_of(rest.begin(), rest.end(), [&](const kit::DiskChange& c) {
            return c.kind == kit::DiskChange::Kind::Added && (c.attributes & zw::kAttrDirectory) &&
                   pc.HostList(c.path).empty();
        });
        const pcsim::BootReport after = Boot(pc);
        const bool startsAfter = after.kind == pcsim::BootReport::Kind::Up;
        finding.ok = startsAfter && emptyDirectoriesOnly;
        finding.found = (at.empty() ? "-" : at) + " | " + (starts ? "yes" : "no") + " | " + sector +
                        " / " + (live.empty() ? "no IO.SYS" : live) + (agree ? " (agree)" : " (differ)") +
                        " | " + (startsAfter ? "starts" : "does not start: " + after.events.back()) +
                        (rest.empty() ? ", disk as an uncut run leaves it" : ", beyond an uncut run: " + kit::Describe(rest));
        return finding;
    };
    const kit::SweepResult sweep =
        kit::SweepPowerCuts(makePc, Program(s.action, s.start), Options(s.start, "J N"), check);

    // Cuts in a row with the same finding share a line.
    std::cout << "\n" << name << " from " << s.start << " on " << s.profile << ": " << sweep.writeCalls
              << " write-class calls\n\n| cut after | progress line names | starts | sector / IO.SYS "
                 "| after the same action from the floppy |\n|---|---|---|---|---|\n";
    for (size_t i = 0; i < sweep.rows.size();) {
        size_t j = i;
        while (j + 1 < sweep.rows.size() && sweep.rows[j + 1].finding.found == sweep.rows[i].finding.found) ++j;
        const unsigned first = sweep.rows[i].firstCut, last = sweep.rows[j].lastCut;
        std::cout << "| " << first << (last != first ? "-" + std::to_string(last) : "") << " | "
                  << sweep.rows[i].finding.found << " |\n";
        i = j + 1;
    }
    EXPECT_TRUE(sweep.ok()) << name << " from " << s.start << " on " << s.profile;
}

// From the floppy with MS-DOS active: C:\SYSTEME renewed, MS-DOS's files live, Windows 95's
// parked. From the hard disk with Windows 95 active: its files live, MS-DOS's parked.
TEST(RepairActionsPowerCut, RenewalOfAllData) {
    SweepAndPrint({"complete-dos", Action::kRenew, kFromA});
    SweepAndPrint({"complete-w95", Action::kRenew, kFromC});
}

TEST(RepairActionsPowerCut, UninstallFromTheHardDisk) { SweepAndPrint({"prepared-c", Action::kUninstall, kFromC}); }

TEST(RepairActionsPowerCut, UninstallFromTheFloppy) { SweepAndPrint({"prepared-d", Action::kUninstall, kFromA}); }

}  // namespace
