// Running the sweep and writing its table.
#include "tests/kit/power_cut_sweep.h"

namespace kit {

const char* ServiceName(sim::Service service) {
    using S = sim::Service;
    switch (service) {
        case S::MakeDirectory: return "MakeDirectory";
        case S::RemoveDirectory: return "RemoveDirectory";
        case S::SetAttributes: return "SetAttributes";
        case S::CreateFile: return "CreateFile";
        case S::WriteFile: return "WriteFile";
        case S::WriteFileFar: return "WriteFileFar";
        case S::CloseFile: return "CloseFile";
        case S::RenameFile: return "RenameFile";
        case S::DeleteFile: return "DeleteFile";
        case S::BiosDisk: return "BiosDisk write";
        default: return "other";
    }
}

SweepResult SweepPowerCuts(const std::function<sim::Pc()>& makePc,
                           const sim::ProgramEntry& program, const sim::RunOptions& options,
                           const CutCheck& check) {
    SweepResult result;
    std::vector<sim::Service> calls;
    {
        // Only the program's own calls: makePc may have run programs to reach its start.
        sim::Pc pc = makePc();
        const size_t before = pc.WriteCalls().size();
        result.uncut = sim::RunProgram(pc, program, options);
        calls.assign(pc.WriteCalls().begin() + static_cast<std::ptrdiff_t>(before), pc.WriteCalls().end());
    }
    result.writeCalls = static_cast<unsigned>(calls.size());
    for (unsigned cut = 1; cut <= calls.size(); ++cut) {
        sim::Pc pc = makePc();
        const DiskSnapshot before = TakeSnapshot(pc);
        pc.CutPowerAfterWrites(cut);
        const sim::Outcome outcome = sim::RunProgram(pc, program, options);
        CutRow row{cut, cut, ServiceName(calls[cut - 1]),
                   Describe(ChangesBetween(before, TakeSnapshot(pc))), {}};
        if (outcome.kind != sim::Outcome::Kind::PowerCut)
            row.finding = {false, kNotCutHere};
        else
            row.finding = check(pc, before);
        CutRow* last = result.rows.empty() ? nullptr : &result.rows.back();
        if (last && last->lastCut + 1 == cut && last->call == row.call && last->left == row.left &&
            last->finding.ok == row.finding.ok && last->finding.found == row.finding.found)
            last->lastCut = cut;
        else
            result.rows.push_back(row);
    }
    return result;
}

bool SweepResult::ok() const {
    for (const CutRow& row : rows)
        if (!row.finding.ok) return false;
    return true;
}

std::string SweepResult::Table() const {
    std::string table = "| cut | call | disk after the cut | check |\n|---|---|---|---|\n";
    for (const CutRow& row : rows) {
        const std::string cuts = row.firstCut == row.lastCut
                                     ? std::to_string(row.firstCut)
                                     : std::to_string(row.firstCut) + "–" + std::to_string(row.lastCut);
        table += "| " + cuts + " | " + row.call + " | " + row.left + " | " +
                 (row.finding.ok ? "" : "FAULT: ") + row.finding.found + " |\n";
    }
    return table;
}

}  // namespace kit
