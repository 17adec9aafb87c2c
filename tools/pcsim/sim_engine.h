// Running a program on the simulated PC of a folder: load, run, report, save.
#pragma once

#include <functional>

#include "platform/sim/pc.h"
#include "tools/pcsim/run_request.h"

namespace pcsim {

// A console that shows the run while it goes on (pcsim play). attach is called before the run
// starts, detach right after it ends, before anything else is printed; finish, if set, after
// the last of several runs (a boot), before anything is printed.
struct LiveConsole {
    std::function<void(sim::Pc&)> attach;
    std::function<void(const sim::Pc&)> detach;
    std::function<void()> finish;
};

// Runs the request on the simulator. Without a live console the final screen is printed on
// stdout; then the line "exit N" or "restart". Writes the dump, saves the folder (what the
// program wrote stays on the disk) and returns the exit status of pcsim.
int RunOnSim(const RunRequest& request, const LiveConsole* live = nullptr);

}  // namespace pcsim
