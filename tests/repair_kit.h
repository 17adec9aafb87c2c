// Starting the repair program on a simulated PC and reading its status screen.
#pragma once

#include <string>

#include "platform/sim/pc.h"
#include "simulation/profiles/profiles.h"
#include "platform/sim/run.h"
#include "repair/reparier.h"
#include "tests/screen_probe.h"

namespace repairkit {

inline const std::string kBootDos = "C:\\SYSTEME\\BOOT-DOS.\xC4\xC4\xC4";
inline const std::string kBootW95 = "C:\\SYSTEME\\BOOT-W95.\xC4\xC4\xC4";

inline sim::Pc Profile(const char* name) {
    sim::Pc pc;
    sim::MakeProfile(name, pc);
    return pc;
}

// The rescue floppy of the profile in drive A:.
inline void InsertRescueFloppy(sim::Pc& pc) { pc.PutDisketteIn("RESCUE"); }

inline sim::Outcome StartRepair(sim::Pc& pc, const std::string& cwd, const std::string& keys) {
    sim::RunOptions options;
    options.cwd = cwd;
    sim::ParseKeys(keys, options.keys);
    return sim::RunProgram(pc, zw::RunReparier, options);
}

// A value of the status screen, row 10 to 15, from column 44 (row 10's system from 43).
inline std::string Value(const sim::Pc& pc, int row) {
    return row == 10 ? probe::Text(pc, 43, row, 34) : probe::Text(pc, 44, row, 33);
}

}  // namespace repairkit
