// pcsim run: one program on a PC folder, the screen at its end on stdout.
#include "tools/pcsim/commands.h"
#include "tools/pcsim/machine_engine.h"
#include "tools/pcsim/sim_engine.h"

namespace pcsim {

int CommandRun(const Args& args) {
    RunRequest request;
    if (!ParseRunRequest(args, kRunSynopsis, request)) return kBadArguments;
    switch (request.engine) {
        case Engine::Dosbox: return RunOnDosbox(request);
        case Engine::Qemu: return RunOnQemu(request);
        case Engine::Sim: break;
    }
    return RunOnSim(request);
}

}  // namespace pcsim
