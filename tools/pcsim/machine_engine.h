// Running a program on a PC folder in DOSBox or on FreeDOS in QEMU instead of the simulator:
// the same request, the same screen print, dump and exit statuses as the simulator's run.
#pragma once

#include "tools/pcsim/run_request.h"

namespace pcsim {

int RunOnDosbox(const RunRequest& request);
int RunOnQemu(const RunRequest& request);

}  // namespace pcsim
