// The machine engines of pcsim run: the real-mode build of the program on the PC folder in
// DOSBox or QEMU, printed and reported as the simulator's run is.
#include "tools/pcsim/machine_engine.h"

#include <functional>
#include <iostream>
#include <optional>

#include "platform/sim/run.h"
#include "tools/pcsim/cut_disks.h"
#include "tools/pcsim/dosbox_session.h"
#include "tools/pcsim/pc_folder.h"
#include "tools/pcsim/progress.h"
#include "tools/pcsim/qemu_keys.h"
#include "tools/pcsim/qemu_session.h"

namespace pcsim {
namespace {

using Engine = std::function<EngineResult(sim::Pc&, const EngineJob&)>;

int ReportOutcome(const EngineResult& result) {
    using Kind = EngineResult::Kind;
    switch (result.kind) {
        case Kind::Exited:
        case Kind::Restarted:
            if (result.keysLeft > 0)
                Warn(std::to_string(result.keysLeft) + " key code(s) left over");
            return kOk;
        case Kind::KeysRanOut:
            std::cerr << "pcsim: the keys ran out: the program waits for another key\n";
            return kKeysRanOut;
        case Kind::Hung:
            std::cerr << "pcsim: the run hangs (" << result.message << ")\n";
            return kHung;
        case Kind::Failed:
            std::cerr << "pcsim: " << result.message << '\n';
            return kFailed;
        case Kind::PowerCut:
            std::cerr << "pcsim: " << result.message << '\n';
            return kPowerCut;
    }
    return kFailed;
}

int RunOnMachine(const RunRequest& request, const char* name, const Engine& engine,
                 bool changesDiskettes) {
    EngineJob job;
    job.program = DosProgramFolder() / (request.program + ".EXE");
    if (!std::filesystem::exists(job.program))
        return BadArguments(job.program.string() + " is not built");
    job.hd0 = std::filesystem::path(request.folder) / "hd0.img";
    job.tail = request.CommandTail();
    job.cwd = request.cwd;
    job.keys = request.keys;
    job.swaps = request.swaps;
    if (request.limitSeconds) job.limit = std::chrono::seconds(request.limitSeconds);
    job.cutAtWrite = request.cutAtWrite;
    job.pcFolder = request.folder;
    // DOSBox reads the whole key file from the start; its drive A: stays as mounted.
    if (!request.swaps.empty() && !changesDiskettes)
        return BadArguments("the DOSBox engine cannot change diskettes during a run "
                            "(DISK-OUT, DISK-IN); use --engine sim or qemu");

    int failure = kBadArguments;
    std::optional<sim::Pc> pc = OpenPcFolder(request.folder, &failure);
    if (!pc) return failure;
    // QEMU starts from the disks a power cut left; DOSBox has only the files.
    if (!changesDiskettes)
        if (const int cut = CheckCutDisks(request.folder)) return cut;
    if (const int status = CheckRunDirectory(*pc, request.cwd)) return status;
    std::string swapError;
    if (!pc->CheckDisketteSwaps(request.swaps, swapError)) return BadArguments(swapError);
    const EngineResult result = [&] {
        const ProgressLine line(std::string(name) + ": booting to run " + request.program);
        return engine(*pc, job);
    }();
    for (const std::string& warning : result.warnings) Warn(warning);

    // After a warm restart DOSBox has quit before the screen could be taken.
    if (result.screen) std::cout << sim::ScreenAsUtf8(ScreenCells(*result.screen));
    if (result.kind == EngineResult::Kind::Exited)
        std::cout << "exit " << static_cast<int>(result.status) << '\n';
    else if (result.kind == EngineResult::Kind::Restarted)
        std::cout << "restart\n";
    for (const std::string& event : result.events) std::cout << event << '\n';
    std::cout.flush();

    int status = ReportOutcome(result);
    if (!SavePcFolder(*pc, request.folder)) status = kFailed;
    else CommitCutDisks(request.folder);
    // After the save, so a dump file inside the PC folder stays.
    if (!request.dumpPath.empty()) {
        if (result.screen) {
            if (!WriteHostFile(request.dumpPath, *result.screen)) status = kFailed;
        } else {
            Warn(std::string("no screen to dump: ") + name + " gave none for this run");
        }
    }
    return status;
}

}  // namespace

int RunOnDosbox(const RunRequest& request) {
    return RunOnMachine(request, "DOSBox", dosbox::RunInDosbox, false);
}

int RunOnQemu(const RunRequest& request) {
    // QEMU types the keys of a US keyboard; a code no key gives is refused before it starts.
    uint8_t unknown = 0;
    if (!qemu::Keystrokes(request.keys, unknown))
        return BadArguments("key code " + std::to_string(unknown) + " cannot be typed in QEMU; "
                            "use --engine sim or dosbox");
    return RunOnMachine(request, "QEMU", qemu::RunInQemu, true);
}

}  // namespace pcsim
