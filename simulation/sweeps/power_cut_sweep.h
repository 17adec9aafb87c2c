// The power-cut sweep: a program runs once on a fresh PC to count its write-class calls, then
// once more per call with the power cut right after it; a check looks at what each cut left
// on the disk (and may start programs on it, as the next boot would). Its machinery, one run
// per point on a fresh PC and the rows of equal findings, serves the single-fault sweep too.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/sim/pc.h"
#include "platform/sim/run.h"
#include "simulation/sweeps/disk_snapshot.h"

namespace kit {

// What a check found on the disk after a cut: ok false when something of the user's is lost
// or the next start cannot repair what the cut left.
struct CheckFinding {
    bool ok = true;
    std::string found;
};

// What a cut row holds when the run ended before its write-class call was reached.
inline constexpr const char* kNotCutHere = "the run was not cut here";

// before: the disk before the program ran; pc: the PC as the cut left it.
using CutCheck = std::function<CheckFinding(sim::Pc& pc, const DiskSnapshot& before)>;

struct CutRow {
    unsigned firstCut, lastCut;  // 1-based points (write-class calls); equal rows are merged
    std::string call;            // the service of those calls ("WriteFile")
    std::string left;            // the disk's changes against before
    CheckFinding finding;
};

struct SweepResult {
    sim::Outcome uncut;       // how the uncut run ended
    unsigned writeCalls = 0;  // of the uncut run
    std::vector<CutRow> rows;
    bool ok() const;
    // The rows as a Markdown table: cut, call, what the disk holds, what the check found.
    std::string Table(const char* pointHeader = "cut", const char* diskHeader = "disk after the cut") const;
};

// One run of a sweep: the service it strikes, its number, and how a fresh PC is armed for it.
struct SweepPoint {
    sim::Service service;
    unsigned number;  // 1-based; rows merge over consecutive numbers of one service
    std::function<void(sim::Pc&)> arm;
};
// outcome: how the armed run ended.
using PointCheck =
    std::function<CheckFinding(sim::Pc& pc, const sim::Outcome& outcome, const DiskSnapshot& before)>;

// What a run left, for its row: by default the changes against the disk before it.
using LeftDescription = std::function<std::string(const DiskSnapshot& before, const DiskSnapshot& after)>;

// One run per point, each on a PC makePc builds anew.
void SweepPoints(const std::function<sim::Pc()>& makePc, const sim::ProgramEntry& program,
                 const sim::RunOptions& options, const std::vector<SweepPoint>& points,
                 const PointCheck& check, SweepResult& result, const LeftDescription& describe = {});

// makePc builds the starting PC anew for every run. With a torn state in leaves, only the
// calls of the kind it tears are cut (renames, closes), each leaving that state.
SweepResult SweepPowerCuts(const std::function<sim::Pc()>& makePc,
                           const sim::ProgramEntry& program, const sim::RunOptions& options,
                           const CutCheck& check,
                           sim::Pc::CutLeaves leaves = sim::Pc::CutLeaves::kCallDone);

const char* ServiceName(sim::Service service);

// Whether a cut that leaves leaves tears a call of that service: every call is cut whole,
// only renames are torn, only closes lose their chain.
bool CutTearsCall(sim::Pc::CutLeaves leaves, sim::Service service);
// "whole call", "torn rename", "close without its chain".
const char* CutLeavesName(sim::Pc::CutLeaves leaves);

}  // namespace kit
