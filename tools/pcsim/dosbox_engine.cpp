// The DOSBox engine; it needs the real-mode build of the programs, which is not there yet.
#include "tools/pcsim/dosbox_engine.h"

#include <iostream>

namespace pcsim {

int RunOnDosbox(const RunRequest&) {
    std::cerr << "pcsim: DOSBox engine not available\n";
    return kBadArguments;
}

}  // namespace pcsim
