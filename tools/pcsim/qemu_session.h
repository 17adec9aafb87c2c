// One program run on a PC on FreeDOS in QEMU: the drives as disk images, the boot from our
// diskette, the program started by our runner from B:, keys given as the program asks for
// them, and what the run left (outcome, screen, disk) taken back.
#pragma once

#include "platform/sim/pc.h"
#include "tools/pcsim/engine_run.h"

namespace pcsim::qemu {

// Runs job on pc in QEMU. pc is changed to the disk the run left behind (drive trees and the
// partition boot sector), even after a hang. job.hd0 is not used: the hard disk is made from
// the PC's drive C: and its boot sector.
EngineResult RunInQemu(sim::Pc& pc, const EngineJob& job);

}  // namespace pcsim::qemu
