// The single-fault sweep: a write path runs once uncut, then once per machine call of that run,
// each time with that one call failing as MS-DOS or the BIOS would fail it and every other
// call succeeding. A power cut ends the program; a failed call lets it go on, so each run is
// judged on three things: the user's start, INI and system files each hold old or new bytes
// whole, the PC still starts from its hard disk, and the program did not end as if all had
// gone well while those files, its programs or the boot sector are not what the uncut run leaves.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/sim/pc.h"
#include "platform/sim/run.h"
#include "simulation/sweeps/power_cut_sweep.h"
#include "simulation/sweeps/recovery.h"

namespace kit {

// The error a failing call of this service comes back with; nullopt for a service that
// cannot fail (the console, the clock, the ports).
std::optional<uint16_t> FailureOf(sim::Service service);

struct FaultPath {
    std::string name;  // "switch MS-DOS to Windows 95"
    std::string slug;  // the figure's name: "switch-dos-to-w95"
    std::function<sim::Pc()> make;
    sim::ProgramEntry program;
    sim::RunOptions options;
    // The text of the program's success screen, where its key script stops; empty when the
    // uncut run's end itself (a restart) is the success.
    std::string successText;  // UTF-8
};

// Every write path: both switches, the call-line guard, the completion actions, ANLAUFEN's
// staging, ERSTLAUF, EINBAUEN on C: and D:, REPARIER's F5, F6 and F5 from the floppy.
const std::vector<FaultPath>& FaultPaths();
const FaultPath& FaultPathNamed(const std::string& name);

// The uncut run and what the faulted runs are held against.
struct UncutFaultRun {
    sim::Outcome end;
    std::vector<SweepPoint> points;  // one per call that can fail
    DiskSnapshot before, after;
    std::vector<StartFile> watched;  // start, INI and system files with their whole versions
    bool starts = false;             // the PC starts from the hard disk afterwards
};
UncutFaultRun RunUncut(const FaultPath& path);

// One faulted run's findings; ok when none.
CheckFinding JudgeFaultedRun(const FaultPath& path, const UncutFaultRun& uncut, sim::Pc& pc,
                             const sim::Outcome& outcome);

SweepResult SweepSingleFaults(const FaultPath& path, const UncutFaultRun& uncut);

// The run with the nth call of service failing, judged.
CheckFinding RunSingleFault(const FaultPath& path, sim::Service service, unsigned nth);

}  // namespace kit
