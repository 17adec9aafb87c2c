// bench-single-faults: each write path runs once per machine call of its uncut run, that one
// call failing with the error MS-DOS (or the BIOS) gives for it and every other call
// succeeding. Each run is judged: the user's start, INI and system files hold old or new bytes
// whole, the PC starts from its hard disk, and no success is shown on a disk the uncut run
// does not leave. Prints one table per path (runs with the same finding merged) and a figure
// per path, the runs without a finding of all its runs. Run by hand:
//   build/tools/bench-single-faults [BUILD_DIR]
// BUILD_DIR (default build) is taken as by every benchmark; the simulated PC is linked in. An
// uncut run that hangs or makes no call that can fail ends the benchmark with one line; rows
// with a finding are the figure, listed after the tables, and the status stays 0.
#include <cstdio>
#include <string>
#include <vector>

#include "simulation/sweeps/single_fault_sweep.h"
#include "tools/bench/bench_kit.h"
#include "tools/pcsim/progress.h"

int main(int argc, char** argv) {
    const bench::Benchmark b(argc, argv);
    std::vector<std::string> findings;
    const std::vector<kit::FaultPath>& paths = kit::FaultPaths();
    for (size_t n = 0; n < paths.size(); ++n) {
        const kit::FaultPath& path = paths[n];
        pcsim::ShowProgress("path " + std::to_string(n + 1) + " of " + std::to_string(paths.size()) +
                            ": " + path.name + ", one failed call per run");
        const kit::UncutFaultRun uncut = kit::RunUncut(path);
        if (uncut.end.kind == sim::Outcome::Kind::Hung || uncut.points.empty())
            b.Fail("the uncut run of " + path.name + " hung or made no call that can fail");
        const kit::SweepResult sweep = kit::SweepSingleFaults(path, uncut);
        pcsim::EndProgress();
        unsigned clean = 0;
        for (const kit::CutRow& row : sweep.rows) {
            if (row.finding.ok) {
                clean += row.lastCut - row.firstCut + 1;
                continue;
            }
            const std::string calls = row.firstCut == row.lastCut
                                          ? std::to_string(row.firstCut)
                                          : std::to_string(row.firstCut) + "–" + std::to_string(row.lastCut);
            findings.push_back(path.name + ", " + row.call + " " + calls + ": " + row.finding.found);
        }
        std::printf("\n## %s: %zu runs\n\n%s", path.name.c_str(), uncut.points.size(),
                    sweep.Table("n-th call", "disk against the uncut run").c_str());
        b.Ratio("single-faults-" + path.slug, double(clean) / uncut.points.size(),
                "runs without a finding, of the " + std::to_string(uncut.points.size()) + " of " + path.name);
    }
    std::printf("\nRows with a finding: %zu\n", findings.size());
    for (const std::string& line : findings) std::printf("  %s\n", line.c_str());
    return 0;
}
