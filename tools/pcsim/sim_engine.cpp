// The simulator engine of pcsim run and play.
#include "tools/pcsim/sim_engine.h"

#include <iostream>
#include <optional>

#include "platform/sim/run.h"
#include "tools/pcsim/pc_folder.h"
#include "simulation/boot/program_table.h"

namespace pcsim {
namespace {

// Tells on stderr how the run ended unless it ended as programs end; returns the status.
int ReportOutcome(const sim::Outcome& outcome, const sim::Pc& pc) {
    switch (outcome.kind) {
        case sim::Outcome::Kind::Exited:
        case sim::Outcome::Kind::Restarted:
            if (pc.KeysLeft() > 0)
                Warn(std::to_string(pc.KeysLeft()) + " key code(s) left over");
            if (pc.DisketteSwapsLeft() > 0)
                Warn(std::to_string(pc.DisketteSwapsLeft()) +
                     " diskette change(s) left over: the program did not look at the keyboard "
                     "again");
            return kOk;
        case sim::Outcome::Kind::KeysRanOut:
            std::cerr << "pcsim: the keys ran out: the program waits for another key\n";
            return kKeysRanOut;
        case sim::Outcome::Kind::Hung:
            std::cerr << "pcsim: the run hangs (it went past the simulator's limit)\n";
            return kHung;
        case sim::Outcome::Kind::PowerCut:
            std::cerr << "pcsim: the power was cut\n";
            return kPowerCut;
    }
    return kFailed;
}

}  // namespace

int RunOnSim(const RunRequest& request, const LiveConsole* live) {
    const Program* program = FindProgram(request.program);
    if (!program) return BadArguments("unknown program " + request.program);
    if (!program->entry) return BadArguments(request.program + " is not built yet");

    int failure = kBadArguments;
    std::optional<sim::Pc> pc = OpenPcFolder(request.folder, &failure);
    if (!pc) return failure;
    if (const int cut = CheckCutDisks(request.folder)) return cut;
    if (const int status = CheckRunDirectory(*pc, request.cwd)) return status;
    std::string swapError;
    if (!pc->CheckDisketteSwaps(request.swaps, swapError)) return BadArguments(swapError);

    sim::RunOptions options;
    options.cwd = request.cwd;
    options.tail = request.CommandTail();
    options.keys = request.keys;
    options.swaps = request.swaps;

    if (live) live->attach(*pc);
    const sim::Outcome outcome = sim::RunProgram(*pc, program->entry, options);
    if (live)
        live->detach(*pc);
    else
        std::cout << sim::ScreenAsUtf8(pc->Screen());

    if (outcome.kind == sim::Outcome::Kind::Exited)
        std::cout << "exit " << static_cast<int>(outcome.status) << '\n';
    else if (outcome.kind == sim::Outcome::Kind::Restarted)
        std::cout << "restart\n";
    std::cout.flush();

    int status = ReportOutcome(outcome, *pc);
    if (!SavePcFolder(*pc, request.folder)) status = kFailed;
    // After the save, so a dump file inside the PC folder stays.
    if (!request.dumpPath.empty() &&
        !WriteHostFile(request.dumpPath, sim::ScreenBytes(pc->Screen())))
        status = kFailed;
    return status;
}

}  // namespace pcsim
