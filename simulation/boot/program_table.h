// The programs pcsim can start (the five and the reader LESEN), by name, and the entry of
// each one that is built.
#pragma once

#include <string>
#include <string_view>

#include "platform/sim/run.h"

namespace pcsim {

struct Program {
    std::string_view name;     // "ZWEIWELT"
    sim::ProgramEntry entry;   // nullptr while the program is not built yet
};

// Finds a program by its name with or without ".EXE", in any case; nullptr if unknown.
const Program* FindProgram(std::string_view name);

}  // namespace pcsim
