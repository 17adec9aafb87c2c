// pcsim run: one program on a PC folder, the screen at its end on stdout.
#include "tools/pcsim/commands.h"
#include "tools/pcsim/dosbox_engine.h"
#include "tools/pcsim/sim_engine.h"

namespace pcsim {

int CommandRun(const Args& args) {
    RunRequest request;
    if (!ParseRunRequest(args, kRunSynopsis, request)) return kBadArguments;
    return request.engine == Engine::Dosbox ? RunOnDosbox(request) : RunOnSim(request);
}

}  // namespace pcsim
