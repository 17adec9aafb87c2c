// One program run on a PC in DOSBox: the drives staged and mounted, the program started by
// our runner with the key file as stdin, and what the run left (outcome, screen, disk)
// taken back.
#pragma once

#include "platform/sim/pc.h"
#include "tools/pcsim/engine_run.h"

namespace pcsim::dosbox {

using Job = EngineJob;
using Result = EngineResult;  // Restarted: DOSBox saw the jump to the reset vector and quit;
                              // KeysRanOut: exit status 255, the key file was used up;
                              // stack: only after a DOS exit (DOSBox quits at the reset jump)
using pcsim::DosProgramFolder;

// Runs job on pc in DOSBox. pc is changed to the disk the run left behind (drive trees and
// the partition boot sector), even after a hang.
Result RunInDosbox(sim::Pc& pc, const Job& job);

}  // namespace pcsim::dosbox
