// pcsim boot and play --boot: the PC folder powered on. On the simulated PC and in DOSBox the
// boot itself stays here and each program run of the start files goes to the engine; QEMU
// boots the PC's disks for real (qemu_real_boot.h).
#include <iostream>
#include <optional>

#include "platform/sim/run.h"
#include "simulation/boot/program_table.h"
#include "simulation/boot/system_boot.h"
#include "tools/pcsim/commands.h"
#include "tools/pcsim/cut_disks.h"
#include "tools/pcsim/dosbox_session.h"
#include "tools/pcsim/engine_run.h"
#include "tools/pcsim/pc_folder.h"
#include "tools/pcsim/progress.h"
#include "tools/pcsim/qemu_real_boot.h"
#include "tools/pcsim/run_request.h"

namespace pcsim {
namespace {

struct BootOptions {
    std::string folder;
    std::string dumpPath;
    Engine engine = Engine::Sim;
    unsigned limitSeconds = 0;  // --limit; 0: the defaults
    uint64_t cutAtWrite = 0;    // --cut-at-write; 0: no cut
    BootRequest request;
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
            KeyScript& script = options.request.script;
            script.swaps.clear();
            if (!sim::ParseKeys(value, codes, &script.swaps))
                return fail("unknown key name in \"" + value + "\"");
            script.keys.assign(codes.begin(), codes.end());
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
        } else if (arg == "--limit") {
            if (value.empty() || value.size() > 4 ||
                value.find_first_not_of("0123456789") != std::string::npos || std::stoul(value) == 0)
                return fail("--limit takes seconds from 1 to 9999, not " + value);
            options.limitSeconds = static_cast<unsigned>(std::stoul(value));
            options.request.limit = std::chrono::seconds(options.limitSeconds);
        } else if (arg == "--cut-at-write") {
            options.cutAtWrite = ParseCutAtWrite(value);
            if (!options.cutAtWrite)
                return fail("--cut-at-write takes a disk write from 1 to 999999999, not " + value);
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
    if (options.cutAtWrite && options.engine != Engine::Qemu) return fail(kCutNeedsQemu);
    // DOSBox reads a run's whole key file at its start and keeps drive A: as mounted.
    if (options.engine == Engine::Dosbox && !options.request.script.swaps.empty())
        return fail("the DOSBox engine cannot change diskettes during a run (DISK-OUT, DISK-IN); "
                    "use --engine sim or qemu");
    return true;
}

ProgramRun OnSimulator(sim::Pc& pc, const std::string& cwd, const std::string& program,
                       const std::string& tail, KeyScript& script, const LiveConsole* live) {
    sim::RunOptions options;
    options.cwd = cwd;
    options.tail = tail;
    options.keys.assign(script.keys.begin(), script.keys.end());
    options.swaps = script.swaps;
    if (live) live->attach(pc);
    const sim::Outcome outcome = sim::RunProgram(pc, FindProgram(program)->entry, options);
    if (live) live->detach(pc);
    script.Take(script.keys.size() - pc.KeysLeft(), script.swaps.size() - pc.DisketteSwapsLeft());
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

// A program run of a boot the simulated PC carries out, in DOSBox.
ProgramRun OnDosbox(sim::Pc& pc, const std::string& cwd, const std::string& program,
                    const std::string& tail, KeyScript& script, unsigned limitSeconds) {
    EngineJob job;
    if (limitSeconds) job.limit = std::chrono::seconds(limitSeconds);
    job.program = DosProgramFolder() / (program + ".EXE");
    job.tail = tail;
    job.cwd = cwd;
    job.keys.assign(script.keys.begin(), script.keys.end());
    job.swaps = script.swaps;
    ProgramRun run;
    if (!std::filesystem::exists(job.program)) {
        run.kind = ProgramRun::Kind::Failed;
        run.message = job.program.string() + " is not built";
        return run;
    }
    // The disk is the PC in memory: an image from its boot sector, as a folder without one.
    const EngineResult result = [&] {
        const ProgressLine line("DOSBox: booting to run " + program + tail);
        return dosbox::RunInDosbox(pc, job);
    }();
    for (const std::string& warning : result.warnings) Warn(warning);
    script.Take(script.keys.size() - result.keysLeft, result.swapsDone);
    if (result.screen) run.screen = ScreenCells(*result.screen);
    run.status = result.status;
    run.message = result.message;
    switch (result.kind) {
        case EngineResult::Kind::Exited: run.kind = ProgramRun::Kind::Exited; break;
        case EngineResult::Kind::Restarted: run.kind = ProgramRun::Kind::Restarted; break;
        case EngineResult::Kind::KeysRanOut: run.kind = ProgramRun::Kind::KeysRanOut; break;
        case EngineResult::Kind::Hung: run.kind = ProgramRun::Kind::Hung; break;
        case EngineResult::Kind::Failed:
        case EngineResult::Kind::PowerCut: run.kind = ProgramRun::Kind::Failed; break;
    }
    return run;
}

int Status(const BootReport& report) {
    switch (report.kind) {
        case BootReport::Kind::Up: return kOk;
        case BootReport::Kind::Failed: return kBootFailed;
        case BootReport::Kind::TooManyBoots: return kHung;
        case BootReport::Kind::PowerCut: return kPowerCut;
        case BootReport::Kind::Hung: return kHung;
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
    int failure = kBadArguments;
    std::optional<sim::Pc> pc = OpenPcFolder(options.folder, &failure);
    if (!pc) return failure;
    // QEMU starts from the disks a power cut left; the other engines have only the files.
    if (options.engine != Engine::Qemu)
        if (const int cut = CheckCutDisks(options.folder)) return cut;
    std::string swapError;
    if (!pc->CheckDisketteSwaps(options.request.script.swaps, swapError))
        return BadArguments(swapError);

    const Engine engine = options.engine;
    const ProgramRunner runner = [&](sim::Pc& machine, const std::string& cwd, const std::string&,
                                     const std::string& program, const std::string& tail,
                                     KeyScript& script) {
        return engine == Engine::Sim ? OnSimulator(machine, cwd, program, tail, script, live)
                                     : OnDosbox(machine, cwd, program, tail, script,
                                                options.limitSeconds);
    };
    std::vector<std::string> warnings;
    // QEMU boots for real: its BIOS, the disk's boot code and FreeDOS with the PC's start
    // files; the other engines run the programs of a boot the simulated PC carries out.
    const auto boot = [&] {
        if (engine != Engine::Qemu) return BootPc(*pc, options.request, runner);
        const ProgressLine line("QEMU: booting the PC for real");
        return qemu::BootInQemu(*pc, options.request,
                                options.limitSeconds ? std::chrono::seconds(options.limitSeconds)
                                                     : RunLimit(),
                                warnings, options.cutAtWrite, options.folder);
    };
    const BootReport report = boot();
    for (const std::string& warning : warnings) Warn(warning);
    if (live && live->finish) live->finish();

    for (const std::string& event : report.events) std::cout << event << '\n';
    for (const BootReport::Screen& screen : report.screens)
        std::cout << "\n--- " << screen.title << '\n'
                  << sim::ScreenAsUtf8(screen.cells) << screen.end << '\n';
    std::cout.flush();
    if (report.kind == BootReport::Kind::Stopped || report.kind == BootReport::Kind::KeysRanOut ||
        report.kind == BootReport::Kind::Hung)
        std::cerr << "pcsim: the boot stopped: " << report.stopReason << '\n';

    int status = Status(report);
    if (!SavePcFolder(*pc, options.folder)) status = kFailed;
    else CommitCutDisks(options.folder);
    if (!options.dumpPath.empty() && !report.screens.empty() &&
        !WriteHostFile(options.dumpPath, sim::ScreenBytes(report.screens.back().cells)))
        status = kFailed;
    return status;
}

int CommandBoot(const Args& args) { return BootFolder(args, kBootSynopsis, nullptr); }

}  // namespace pcsim
