// Switching a PC on with the programs of its start files ending at once: what a power-cut test
// wants to know is whether the system comes up, not what the programs do.
#pragma once

#include "simulation/boot/system_boot.h"

namespace kit {

inline pcsim::BootReport BootWithProgramsEndingAtOnce(sim::Pc& pc) {
    const pcsim::ProgramRunner endAtOnce = [](sim::Pc&, const std::string&, const std::string&,
                                              const std::string&, const std::string&,
                                              pcsim::KeyScript&) { return pcsim::ProgramRun{}; };
    return pcsim::BootPc(pc, {}, endAtOnce);
}

}  // namespace kit
