// The write paths whose power cuts the recovery table covers: the switch both ways and with
// the target's IO.DOS missing, the completion actions and the boot counter, EINBAUEN to its
// restart on either drive, and ERSTLAUF. Each with the PC it starts from, the run, and where
// the user finds the rescue floppy then.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/sim/pc.h"
#include "platform/sim/run.h"
#include "simulation/sweeps/recovery.h"

namespace kit {

struct WritePath {
    std::string name;
    std::function<sim::Pc()> make;
    sim::ProgramEntry program;
    sim::RunOptions options;
    InsertRescue insert;
};

const std::vector<WritePath>& WritePaths();
const WritePath& WritePathNamed(const std::string& name);

// The uncut run: its write-class calls and the user's start files with what they may hold.
struct UncutRun {
    sim::Outcome end;
    std::vector<sim::Service> calls;
    std::vector<StartFile> startFiles;
};
UncutRun RunUncut(const WritePath& path);

// The power cut after write-class call cut (1-based), that call leaving what leaves says,
// then the recovery. cutLeft and recovered, if given, see the PC as the cut left it and as
// the recovery left it.
using PcLook = std::function<void(sim::Pc&)>;
Recovery RecoverAfterCut(const WritePath& path, const UncutRun& uncut, unsigned cut,
                         sim::Pc::CutLeaves leaves = sim::Pc::CutLeaves::kCallDone,
                         const PcLook& cutLeft = {}, const PcLook& recovered = {});

}  // namespace kit
