// pcsim boot and play --boot: the PC folder powered on; each program run of the start files
// goes to the engine asked for, the boot itself stays here.
#include <iostream>
#include <optional>

#include "platform/sim/run.h"
#include "tools/pcsim/commands.h"
#include "tools/pcsim/dosbox_session.h"
#include "tools/pcsim/engine_run.h"
#include "tools/pcsim/pc_folder.h"
#include "tools/pcsim/program_table.h"
#include "tools/pcsim/qemu_session.h"
#include "tools/pcsim/run_request.h"
#include "tools/pcsim/system_boot.h"

namespace pcsim {
namespace {

struct BootOptions {
    std::string folder;
    std::string dumpPath;
    Engine engine = Engine::Sim;
    BootRequest request;
    // DISK-OUT and DISK-IN:NAME, placed after that many codes of the whole key script.
    std::deque<sim::DisketteSwap> swaps;
};

bool ParseBoot(const Args& args, std::string_view synopsis, BootOptions& options) {
    const auto fail = [&](const std::string& message) {
        BadArguments(message);
        Usage(synopsis);
        return false;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!arg.starts_with("--")) {
            if (!options.folder.empty()) return fail("one PC folder only: " + arg);
            options.folder = arg;
            continue;
        }
        if (arg == "--boot") continue;  // play's switch into this command
        if (i + 1 == args.size()) return fail(arg + " needs a value");
        const std::string& value = args[++i];
        if (arg == "--keys") {
            std::vector<uint8_t> codes;
            std::vector<sim::DisketteSwap> swaps;
            if (!sim::ParseKeys(value, codes, &swaps))
                return fail("unknown key name in \"" + value + "\"");
            options.request.keys.assign(codes.begin(), codes.end());
            options.swaps.assign(swaps.begin(), swaps.end());
        } else if (arg == "--dump") {
            options.dumpPath = value;
        } else if (arg == "--boots") {
            const int n = std::atoi(value.c_str());
            if (n < 1 || n > 100) return fail("--boots takes 1 to 100");
            options.request.boots = static_cast<unsigned>(n);
        } else if (arg == "--type") {
            std::string line;
            if (!sim::Utf8ToCp437(value, line))
                return fail("--type " + value + " has a character code page 437 does not have");
            options.request.typed.push_back(line);
        } else if (arg == "--engine") {
            if (value == "sim") options.engine = Engine::Sim;
            else if (value == "dosbox") options.engine = Engine::Dosbox;
            else if (value == "qemu") options.engine = Engine::Qemu;
            else return fail("unknown engine " + value + " (sim, dosbox or qemu)");
        } else {
            return fail("unknown option " + arg);
        }
    }
    if (options.folder.empty()) return fail("no PC folder given");
    return true;
}

// The swaps still queued, placed in the keys of a run that starts after keysBefore codes of
// the script (a swap due by then comes first).
std::vector<sim::DisketteSwap> SwapsOfRun(const std::deque<sim::DisketteSwap>& swaps,
                                          size_t keysBefore) {
    std::vector<sim::DisketteSwap> ofRun;
    for (sim::DisketteSwap swap : swaps) {
        swap.afterKeys = swap.afterKeys > keysBefore ? swap.afterKeys - keysBefore : 0;
        ofRun.push_back(swap);
    }
    return ofRun;
}

// keysBefore: the codes of the script used before this run; the swaps it reached leave the
// queue.
ProgramRun OnSimulator(sim::Pc& pc, const std::string& cwd, const std::string& program,
                       const std::string& tail, std::deque<uint8_t>& keys, size_t keysBefore,
                       std::deque<sim::DisketteSwap>& swaps, const LiveConsole* live) {
    sim::RunOptions options;
    options.cwd = cwd;
    options.tail = tail;
    options.keys.assign(keys.begin(), keys.end());
    options.swaps = SwapsOfRun(swaps, keysBefore);
    if (live) live->attach(pc);
    const sim::Outcome outcome = sim::RunProgram(pc, FindProgram(program)->entry, options);
    if (live) live->detach(pc);
    swaps.erase(swaps.begin(), swaps.begin() + static_cast<long>(swaps.size() - pc.DisketteSwapsLeft()));
    keys.erase(keys.begin(), keys.begin() + static_cast<long>(keys.size() - pc.KeysLeft()));
    ProgramRun run;
    run.screen = pc.Screen();
    run.status = outcome.status;
    switch (outcome.kind) {
        case sim::Outcome::Kind::Exited: run.kind = ProgramRun::Kind::Exited; break;
        case sim::Outcome::Kind::Restarted: run.kind = ProgramRun::Kind::Restarted; break;
        case sim::Outcome::Kind::KeysRanOut: run.kind = ProgramRun::Kind::KeysRanOut; break;
        case sim::Outcome::Kind::Hung:
        case sim::Outcome::Kind::PowerCut:
            run.kind = ProgramRun::Kind::Hung;
            run.message = "past the simulator's limit";
            break;
    }
    return run;
}

// QEMU takes the swaps as the simulator does; a swap counts as done once the run has read
// the keys before it.
ProgramRun OnMachine(sim::Pc& pc, const std::string& cwd, const std::string& program,
                     const std::string& tail, std::deque<uint8_t>& keys, size_t keysBefore,
                     std::deque<sim::DisketteSwap>& swaps, Engine engine) {
    EngineJob job;
    job.program = DosProgramFolder() / (program + ".EXE");
    job.tail = tail;
    job.cwd = cwd;
    job.keys.assign(keys.begin(), keys.end());
    job.swaps = SwapsOfRun(swaps, keysBefore);
    ProgramRun run;
    if (!std::filesystem::exists(job.program)) {
        run.kind = ProgramRun::Kind::Failed;
        run.message = job.program.string() + " is not built";
        return run;
    }
    // The disk is the PC in memory: an image from its boot sector, as a folder without one.
    const EngineResult result =
        engine == Engine::Dosbox ? dosbox::RunInDosbox(pc, job) : qemu::RunInQemu(pc, job);
    for (const std::string& warning : result.warnings) Warn(warning);
    const size_t taken = keys.size() - result.keysLeft;
    keys.erase(keys.begin(), keys.begin() + static_cast<long>(taken));
    while (!swaps.empty() && swaps.front().afterKeys <= keysBefore + taken) swaps.pop_front();
    if (result.screen) run.screen = ScreenCells(*result.screen);
    run.status = result.status;
    run.message = result.message;
    switch (result.kind) {
        case EngineResult::Kind::Exited: run.kind = ProgramRun::Kind::Exited; break;
        case EngineResult::Kind::Restarted: run.kind = ProgramRun::Kind::Restarted; break;
        case EngineResult::Kind::KeysRanOut: run.kind = ProgramRun::Kind::KeysRanOut; break;
        case EngineResult::Kind::Hung: run.kind = ProgramRun::Kind::Hung; break;
        case EngineResult::Kind::Failed: run.kind = ProgramRun::Kind::Failed; break;
    }
    return run;
}

int Status(const BootReport& report) {
    switch (report.kind) {
        case BootReport::Kind::Up: return kOk;
        case BootReport::Kind::Failed: return kBootFailed;
        case BootReport::Kind::TooManyBoots: return kHung;
        case BootReport::Kind::KeysRanOut: return kKeysRanOut;
        case BootReport::Kind::Stopped: return kFailed;
    }
    return kFailed;
}

}  // namespace

int BootFolder(const Args& args, std::string_view synopsis, const LiveConsole* live) {
    BootOptions options;
    if (!ParseBoot(args, synopsis, options)) return kBadArguments;
    if (live && options.engine != Engine::Sim) return BadArguments("play runs on the simulator only");
    std::optional<sim::Pc> pc = OpenPcFolder(options.folder);
    if (!pc) return kBadArguments;

    const Engine engine = options.engine;
    if (engine == Engine::Dosbox && !options.swaps.empty())
        return BadArguments("DOSBox changes no diskettes during a run: no DISK-OUT or DISK-IN");
    const size_t scriptKeys = options.request.keys.size();
    const ProgramRunner runner = [&](sim::Pc& machine, const std::string& cwd, const std::string&,
                                     const std::string& program, const std::string& tail,
                                     std::deque<uint8_t>& keys) {
        return engine == Engine::Sim
                   ? OnSimulator(machine, cwd, program, tail, keys, scriptKeys - keys.size(),
                                 options.swaps, live)
                   : OnMachine(machine, cwd, program, tail, keys, scriptKeys - keys.size(),
                               options.swaps, engine);
    };
    const BootReport report = BootPc(*pc, options.request, runner);
    if (live && live->finish) live->finish();

    for (const std::string& event : report.events) std::cout << event << '\n';
    for (const BootReport::Screen& screen : report.screens)
        std::cout << "\n--- " << screen.title << '\n'
                  << sim::ScreenAsUtf8(screen.cells) << screen.end << '\n';
    std::cout.flush();
    if (report.kind == BootReport::Kind::Stopped || report.kind == BootReport::Kind::KeysRanOut)
        std::cerr << "pcsim: the boot stopped: " << report.stopReason << '\n';

    int status = Status(report);
    if (!SavePcFolder(*pc, options.folder)) status = kFailed;
    if (!options.dumpPath.empty() && !report.screens.empty() &&
        !WriteHostFile(options.dumpPath, sim::ScreenBytes(report.screens.back().cells)))
        status = kFailed;
    return status;
}

int CommandBoot(const Args& args) { return BootFolder(args, kBootSynopsis, nullptr); }

}  // namespace pcsim
