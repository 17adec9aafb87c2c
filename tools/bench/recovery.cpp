// bench-recovery: a power cut after every write-class call of each write path (the switch,
// the completion actions, EINBAUEN, ERSTLAUF). Where the PC then does not start from the hard
// disk, or a start file of the user's is not whole in its place, the rescue floppy boots and
// the user does what REPARIER offers (the pre-test repair, F5); then the PC is switched on
// from the hard disk again. Prints one table per path, cuts with the same outcome in one row,
// and the rows that do not end with a PC that starts, with the reason. Run by hand:
//   build/tools/bench-recovery [BUILD_DIR]
// BUILD_DIR (default build, from the clone's top folder) is taken as by every benchmark; the
// simulated PC is linked in, so nothing else is read from there. The figure is the share of
// the cuts needing the rescue floppy that it recovers. An uncut run that hangs or waits for a
// key, or a cut the run never reached, ends the benchmark with one line. Rows that do not
// recover are part of the figure: they are listed after the tables, and the status stays 0.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "simulation/sweeps/power_cut_sweep.h"
#include "simulation/sweeps/recovery_sweeps.h"
#include "tools/bench/bench_kit.h"
#include "tools/pcsim/progress.h"

namespace {

struct Row {
    unsigned first, last;
    std::vector<std::string> calls;
    kit::Recovery recovery;
    std::vector<std::string> starts;  // without a recovery: each way the PC came up
};

void AddOnce(std::vector<std::string>& list, const std::string& item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

std::string Joined(const std::vector<std::string>& list, const char* between) {
    std::string text;
    for (const std::string& item : list) text += (text.empty() ? "" : between) + item;
    return text;
}

std::string Cuts(const Row& row) {
    return row.first == row.last ? std::to_string(row.first)
                                 : std::to_string(row.first) + "–" + std::to_string(row.last);
}

// An uncut run ends by itself: with its exit or the restart.
bool EndedByItself(const sim::Outcome& end) {
    return end.kind == sim::Outcome::Kind::Exited || end.kind == sim::Outcome::Kind::Restarted;
}

}  // namespace

int main(int argc, char** argv) {
    const bench::Benchmark b(argc, argv);
    std::vector<std::string> unrecovered;
    unsigned needed = 0, recovered = 0;
    for (const kit::WritePath& path : kit::WritePaths()) {
        const kit::UncutRun uncut = kit::RunUncut(path);
        if (!EndedByItself(uncut.end) || uncut.calls.empty())
            b.Fail("the uncut run of " + path.name + " hung, waited for a key or wrote nothing");
        std::vector<Row> rows;
        for (unsigned cut = 1; cut <= uncut.calls.size(); ++cut) {
            pcsim::ShowProgress(path.name + ": cut " + std::to_string(cut) + " of " +
                                std::to_string(uncut.calls.size()));
            const kit::Recovery r = kit::RecoverAfterCut(path, uncut, cut);
            if (r.left == kit::kNotCutHere) b.Fail(path.name + ": the run ended before cut " + std::to_string(cut));
            const std::string call = kit::ServiceName(uncut.calls[cut - 1]);
            needed += r.needed;
            recovered += r.needed && r.recovered;
            if (rows.empty() || rows.back().recovery.Line() != r.Line()) rows.push_back({cut, cut, {}, r, {}});
            Row& row = rows.back();
            row.last = cut;
            AddOnce(row.calls, call);
            AddOnce(row.starts, r.left);
        }
        pcsim::EndProgress();
        std::printf("\n## %s: %zu write-class calls\n\n", path.name.c_str(), uncut.calls.size());
        std::printf("| cuts | calls | after the cut, from the hard disk | rescue floppy, REPARIER | then from the hard disk "
                    "| sector = IO.SYS, MSDOS.SYS | start files | recovered |\n|---|---|---|---|---|---|---|---|\n");
        for (const Row& row : rows) {
            const kit::Recovery& r = row.recovery;
            if (!r.needed) {
                std::printf("| %s | %s | %s | not needed | | | | |\n", Cuts(row).c_str(), Joined(row.calls, ", ").c_str(),
                            Joined(row.starts, "; or ").c_str());
                continue;
            }
            std::printf("| %s | %s | %s | %s | %s | %s | %s | %s |\n", Cuts(row).c_str(), Joined(row.calls, ", ").c_str(),
                        r.left.c_str(), r.repair.c_str(), r.then.c_str(), r.sector.c_str(), r.files.c_str(),
                        r.recovered ? "yes" : "NO");
            if (!r.recovered)
                unrecovered.push_back(path.name + ", cuts " + Cuts(row) + ": " + r.repair + "; then " + r.then +
                                      "; sector " + r.sector + "; start files " + r.files);
        }
    }
    std::printf("\nCuts that needed the rescue floppy: %u, recovered: %u\n", needed, recovered);
    std::printf("Rows that do not recover: %zu\n", unrecovered.size());
    for (const std::string& line : unrecovered) std::printf("  %s\n", line.c_str());
    b.Ratio("recovery-recovered", needed ? double(recovered) / needed : 1.0,
            "cuts recovered by the rescue floppy and REPARIER, of the " + std::to_string(needed) +
                " that need it");
    // Rows that do not recover are the figure, not a failure of the run: they are listed above.
    return 0;
}
