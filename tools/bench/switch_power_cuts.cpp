// bench-switch-power-cuts: the power cut after every write-class call of a switch, both ways
// and on the missing-target path. For each cut: the state the disk was left in (the steps of
// the switch it lies at or between), whether each of the fifteen boot files stands under
// exactly one of its two names with its bytes, and whether the PC, switched on once more
// (pcsim's boot, no key pressed), comes up. Run by hand:
//   build/tools/bench-switch-power-cuts [BUILD_DIR]
// BUILD_DIR (default build, from the clone's top folder) is taken as by every benchmark; the
// simulated PC is linked in, so nothing else is read from there. Prints the matrix, the cuts
// after which the PC does not start and, per direction, the share of cuts after which it
// starts. An uncut switch that does not end in the restart, or a cut the run never reached,
// ends the benchmark with one line; so does a cut outside the table (status 1 after the
// matrix).
#include <cstdio>
#include <string>
#include <vector>

#include "common/disk/catalogue.h"
#include "common/disk/system_recognition.h"
#include "simulation/profiles/profiles.h"
#include "platform/sim/run.h"
#include "simulation/sweeps/power_cut_sweep.h"
#include "simulation/runs/switch_run.h"
#include "tools/bench/bench_kit.h"
#include "simulation/boot/program_table.h"
#include "simulation/boot/system_boot.h"

namespace {

using switchkit::Profile;
using switchkit::SwitchProgram;
using zw::SystemCode;

std::string Str(zw::TextView text) { return std::string(text.data(), text.size()); }

SystemCode SectorSystem(const sim::Pc& pc) {
    zw::SectorBuffer sector;
    const auto bytes = pc.ReadBootSector();
    for (size_t i = 0; i < bytes.size(); ++i) sector.bytes[i] = bytes[i];
    return zw::RecogniseSectorText(sector);
}

struct Direction {
    const char* name;
    const char* tag;
    const char* profile;
    bool missingTarget;  // C:\IO.DOS removed first: the switch finds its target incomplete
    const char* keys;
};

// Where each boot file was before the switch (its bytes) and the name it moves to.
struct BootFile {
    std::string bytes, from, to, label;
};

std::vector<BootFile> BootFiles(const sim::Pc& pc, bool fromDos) {
    std::vector<BootFile> files;
    const auto add = [&](const zw::Slot* set, size_t count, bool leaving) {
        for (size_t i = 0; i < count; ++i) {
            const std::string live = Str(set[i].live), parked = Str(set[i].parked);
            const std::string at = leaving ? live : parked, to = leaving ? parked : live;
            if (const auto bytes = pc.HostReadFile(at)) files.push_back({*bytes, at, to, parked});
        }
    };
    add(zw::kDosSet, zw::kDosSlotCount, fromDos);
    add(zw::kW95Set, zw::kW95SlotCount, !fromDos);
    return files;
}

struct Finding {
    std::string state;
    std::string files;  // "ok" or what is wrong
    std::string boots;
    bool starts = false;
};

Finding Examine(sim::Pc& pc, const sim::Pc& start, SystemCode from, bool missingTarget) {
    Finding f;
    const std::vector<BootFile> files = BootFiles(start, from == zw::kSystemMsDos);
    unsigned moved = 0;
    f.files = "ok";
    for (const BootFile& file : files) {
        const bool atFrom = pc.HostReadFile(file.from) == file.bytes;
        const bool atTo = pc.HostReadFile(file.to) == file.bytes;
        if (atFrom == atTo) f.files = (atFrom ? "twice: " : "lost: ") + file.label;
        moved += atTo && !atFrom;
    }
    const bool marker = pc.HostAttributes(switchkit::kMarker).has_value();
    const SystemCode sector = SectorSystem(pc);
    const bool targetSector = sector != from;
    const std::string leavingSave =
        from == zw::kSystemMsDos ? Str(zw::kBootDosC) : Str(zw::kBootW95C);
    const bool saveRenewed = pc.HostReadFile(leavingSave) != start.HostReadFile(leavingSave) ||
                             pc.HostAttributes(leavingSave) != start.HostAttributes(leavingSave);
    const size_t all = files.size();
    if (!marker && moved == 0 && !targetSector)
        f.state = saveRenewed ? "2: unchanged but the renewed sector save" : "start-2: unchanged";
    else if (marker && moved == 0 && !targetSector)
        f.state = missingTarget ? "6-7 (target missing): no rename, starting sector" : "4: marker";
    else if (marker && moved == 0 && targetSector)
        f.state = missingTarget ? "6-7 (target missing): no rename, target sector"
                                : "5: target sector, leaving files live";
    else if (marker && targetSector && moved < all)
        f.state = "5-6: swap at " + std::to_string(moved) + " of " + std::to_string(all);
    else if (marker && targetSector && moved == all)
        f.state = "6: swap done";
    else
        f.state = "OUTSIDE THE TABLE";

    // Switched on once more, nobody at the keyboard.
    const pcsim::ProgramRunner runner = [](sim::Pc& machine, const std::string& cwd,
                                           const std::string&, const std::string& program,
                                           const std::string& tail, pcsim::KeyScript&) {
        sim::RunOptions options;
        options.cwd = cwd;
        options.tail = tail;
        const sim::Outcome out = sim::RunProgram(machine, pcsim::FindProgram(program)->entry, options);
        pcsim::ProgramRun run;
        run.status = out.status;
        run.kind = out.kind == sim::Outcome::Kind::Exited      ? pcsim::ProgramRun::Kind::Exited
                   : out.kind == sim::Outcome::Kind::Restarted ? pcsim::ProgramRun::Kind::Restarted
                   : out.kind == sim::Outcome::Kind::KeysRanOut ? pcsim::ProgramRun::Kind::KeysRanOut
                                                                 : pcsim::ProgramRun::Kind::Hung;
        run.screen = machine.Screen();
        return run;
    };
    pcsim::BootRequest request;
    request.boots = 2;
    const pcsim::BootReport report = pcsim::BootPc(pc, request, runner);
    f.starts = report.kind == pcsim::BootReport::Kind::Up;
    const std::string& last = report.events.back();
    if (f.starts) {
        f.boots = "yes, " + last.substr(4);
    } else if (report.kind == pcsim::BootReport::Kind::KeysRanOut) {
        // The screen the switcher waits at: its first line of text below the top rows.
        std::string shown;
        if (!report.screens.empty())
            for (size_t row = 1; row < 25 && shown.empty(); ++row) {
                std::string line;
                for (size_t col = 0; col < 80; ++col) {
                    const char c = static_cast<char>(report.screens.back().cells[row * 80 + col] & 0xFF);
                    line += (c >= 'A' && c <= 'Z') || c == ' ' || c == '.' ? c : ' ';
                }
                const size_t b = line.find_first_not_of(' ');
                if (b != std::string::npos && line.find("ZWEIWELT") == std::string::npos)
                    shown = line.substr(b, line.find_last_not_of(' ') - b + 1);
            }
        f.boots = "no, waits for a key: " + shown.substr(0, 60);
    } else {
        f.boots = "no, " + last;
    }
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    const bench::Benchmark b(argc, argv);
    const Direction directions[] = {
        {"MS-DOS to Windows 95", "to-w95", "complete-dos", false, ""},
        {"Windows 95 to MS-DOS", "to-dos", "complete-w95", false, ""},
        {"Windows 95 to MS-DOS, C:\\IO.DOS missing", "to-dos-missing", "complete-w95", true, "SPACE ENTER"},
    };
    std::vector<std::string> notStarting;
    bool allInTable = true;
    for (const Direction& d : directions) {
        const auto make = [&] {
            sim::Pc pc = Profile(d.profile);
            if (d.missingTarget) pc.HostRemove("C:\\IO.DOS");
            return pc;
        };
        const sim::Pc start = make();
        const SystemCode from = SectorSystem(start);
        sim::RunOptions options;
        sim::ParseKeys(d.keys, options.keys);
        const kit::SweepResult sweep = kit::SweepPowerCuts(
            make, SwitchProgram, options, [&](sim::Pc& pc, const kit::DiskSnapshot&) {
                const Finding f = Examine(pc, start, from, d.missingTarget);
                return kit::CheckFinding{f.starts && f.files == "ok",
                                         f.state + "|" + f.files + "|" + f.boots};
            });
        if (sweep.uncut.kind != sim::Outcome::Kind::Restarted || sweep.writeCalls == 0)
            b.Fail(std::string("the uncut switch ") + d.name + " did not end in the restart");
        std::printf("\n## %s: %u write-class calls\n\n", d.name, sweep.writeCalls);
        unsigned starting = 0;
        std::printf("| cut after | call | disk state (step) | 15 files | boots? |\n|---|---|---|---|---|\n");
        for (const kit::CutRow& row : sweep.rows) {
            const std::string& found = row.finding.found;
            if (found == kit::kNotCutHere)
                b.Fail(std::string(d.name) + ": the run ended before cut " + std::to_string(row.firstCut));
            const size_t a = found.find('|'), z = found.find('|', a + 1);
            const std::string cut = row.firstCut == row.lastCut
                                        ? std::to_string(row.firstCut)
                                        : std::to_string(row.firstCut) + "-" + std::to_string(row.lastCut);
            std::printf("| %s | %s | %s | %s | %s |\n", cut.c_str(), row.call.c_str(),
                        found.substr(0, a).c_str(), found.substr(a + 1, z - a - 1).c_str(),
                        found.substr(z + 1).c_str());
            if (found.find("OUTSIDE") != std::string::npos || found.substr(a + 1, 2) != "ok")
                allInTable = false;
            if (found.substr(z + 1, 3) == "no,")
                notStarting.push_back(std::string(d.name) + ": cut " + cut + " (" + row.call + ")");
            else
                starting += row.lastCut - row.firstCut + 1;
        }
        b.Ratio(std::string("power-cuts-starting-") + d.tag, double(starting) / sweep.writeCalls,
                std::string("cuts of a switch ") + d.name + " after which the PC starts, of all " +
                    std::to_string(sweep.writeCalls));
    }
    std::printf("\nCuts after which the PC does not start: %zu\n", notStarting.size());
    for (const std::string& cut : notStarting) std::printf("  %s\n", cut.c_str());
    std::printf("Every cut in the table with the fifteen files intact: %s\n", allInTable ? "yes" : "NO");
    if (!allInTable) b.Fail("a cut left the disk outside the table or a boot file lost or twice");
    return 0;
}
