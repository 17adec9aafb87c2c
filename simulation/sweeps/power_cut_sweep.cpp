// Running the sweep and writing its table.
#include "simulation/sweeps/power_cut_sweep.h"

namespace kit {

// Finds by an uncut run which write-class calls a program makes, then repeats the program once per
// chosen call with the power cut there. SweepPowerCuts turns the calls into points, CutTearsCall
// choosing them, and SweepPoints runs each point and gathers the rows that ok and Table read. The
// points are numbered from the uncut run, so makePc and the program must behave the same way every
// time.
const char* ServiceName(sim::Service service) {
    using S = sim::Service;
    switch (service) {
        case S::GetCurrentDirectory: return "GetCurrentDirectory";
        case S::ChangeDirectory: return "ChangeDirectory";
        case S::GetDiskFreeData: return "GetDiskFreeData";
        case S::FindFirst: return "FindFirst";
        case S::FindNext: return "FindNext";
        case S::GetAttributes: return "GetAttributes";
        case S::OpenFile: return "OpenFile";
        case S::ReadFile: return "ReadFile";
        case S::ReadFileFar: return "ReadFileFar";
        case S::SeekFile: return "SeekFile";
        case S::AllocateMemory: return "AllocateMemory";
        case S::FreeMemory: return "FreeMemory";
        case S::Execute: return "Execute";
        case S::MakeDirectory: return "MakeDirectory";
        case S::RemoveDirectory: return "RemoveDirectory";
        case S::SetAttributes: return "SetAttributes";
        case S::CreateFile: return "CreateFile";
        case S::WriteFile: return "WriteFile";
        case S::WriteFileFar: return "WriteFileFar";
        case S::CloseFile: return "CloseFile";
        case S::RenameFile: return "RenameFile";
        case S::DeleteFile: return "DeleteFile";
        case S::BiosDisk: return "BiosDisk";
        default: return "other";
    }
}

bool CutTearsCall(sim::Pc::CutLeaves leaves, sim::Service service) {
    using Leaves = sim::Pc::CutLeaves;
    // A whole-call cut fits every service; of the torn states, kRenameTorn goes with RenameFile
    // and any other value with CloseFile.
    return leaves == Leaves::kCallDone ||
           service == (leaves == Leaves::kRenameTorn ? sim::Service::RenameFile : sim::Service::CloseFile);
}

const char* CutLeavesName(sim::Pc::CutLeaves leaves) {
    switch (leaves) {
        case sim::Pc::CutLeaves::kCallDone: return "whole call";
        case sim::Pc::CutLeaves::kRenameTorn: return "torn rename";
        default: return "close without its chain";
    }
}

void SweepPoints(const std::function<sim::Pc()>& makePc, const sim::ProgramEntry& program,
                 const sim::RunOptions& options, const std::vector<SweepPoint>& points,
                 const PointCheck& check, SweepResult& result, const LeftDescription& describe) {
    for (const SweepPoint& point : points) {
        sim::Pc pc = makePc();
        const DiskSnapshot before = TakeSnapshot(pc);
        // Armed only once the PC is built and its disk recorded, so that the fault belongs to the
        // program's run and not to the setup.
        point.arm(pc);
        const sim::Outcome outcome = sim::RunProgram(pc, program, options);
        // Taken ahead of the check, which may start programs on this PC and change the disk
        // further.
        const DiskSnapshot after = TakeSnapshot(pc);
        CutRow row{point.number, point.number, ServiceName(point.service),
                   describe ? describe(before, after) : Describe(ChangesBetween(before, after)),
                   check(pc, outcome, before)};
        CutRow* last = result.rows.empty() ? nullptr : &result.rows.back();
        // Merges only direct neighbours with the same service, disk and finding. Equal results at
        // 3 and 4 become one row 3 to 4, while torn renames at 5 and 9 stay two rows, as 5 + 1 is
        // not 9.
        if (last && last->lastCut + 1 == point.number && last->call == row.call && last->left == row.left &&
            last->finding.ok == row.finding.ok && last->finding.found == row.finding.found)
            last->lastCut = point.number;
        else
            result.rows.push_back(row);
    }
}

SweepResult SweepPowerCuts(const std::function<sim::Pc()>& makePc,
                           const sim::ProgramEntry& program, const sim::RunOptions& options,
                           const CutCheck& check, sim::Pc::CutLeaves leaves) {
    SweepResult result;
    std::vector<sim::Service> calls;
    {
        // Only the program's own calls: makePc may have run programs to reach its start.
        sim::Pc pc = makePc();
        // If makePc left 40 calls in the log and the program adds 3, calls receives just those
        // last 3, and cut 1 means the first of them.
        const size_t before = pc.WriteCalls().size();
        result.uncut = sim::RunProgram(pc, program, options);
        calls.assign(pc.WriteCalls().begin() + static_cast<std::ptrdiff_t>(before), pc.WriteCalls().end());
    }
    // Counts all the program's write-class calls, including those a torn sweep passes over.
    result.writeCalls = static_cast<unsigned>(calls.size());
    std::vector<SweepPoint> points;
    // Cuts count from 1, the vector from 0. The number is the position among all calls: for write,
    // close, rename, a torn-rename sweep has the single point 3.
    for (unsigned cut = 1; cut <= calls.size(); ++cut)
        if (CutTearsCall(leaves, calls[cut - 1]))
            points.push_back({calls[cut - 1], cut, [cut, leaves](sim::Pc& pc) { pc.CutPowerAfterWrites(cut, leaves); }});
    SweepPoints(makePc, program, options, points,
                [&](sim::Pc& pc, const sim::Outcome& outcome, const DiskSnapshot& before) {
                    // A run that ended any other way left no cut disk to judge, so it becomes a
                    // failed row and the caller's check isn't asked.
                    if (outcome.kind != sim::Outcome::Kind::PowerCut) return CheckFinding{false, kNotCutHere};
                    return check(pc, before);
                },
                result);
    return result;
}

// With no rows the result is true, as when a torn-rename sweep meets no rename. How the uncut run
// ended has no say here; that is read from uncut.
bool SweepResult::ok() const {
    for (const CutRow& row : rows)
        if (!row.finding.ok) return false;
    return true;
}

std::string SweepResult::Table(const char* pointHeader, const char* diskHeader) const {
    std::string table = std::string("| ") + pointHeader + " | call | " + diskHeader + " | check |\n|---|---|---|---|\n";
    for (const CutRow& row : rows) {
        // A merged row shows its range, such as 3–4, a single one just its number.
        const std::string cuts = row.firstCut == row.lastCut
                                     ? std::to_string(row.firstCut)
                                     : std::to_string(row.firstCut) + "–" + std::to_string(row.lastCut);
        table += "| " + cuts + " | " + row.call + " | " + row.left + " | " +
                 (row.finding.ok ? "" : "FAULT: ") + row.finding.found + " |\n";
    }
    return table;
}

}  // namespace kit
