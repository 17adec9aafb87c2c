// An input's sections as files on a simulated PC, placed as `pcsim put` and `pcsim rm` place
// them.
#pragma once

#include <vector>

#include "platform/sim/pc.h"
#include "tests/fuzz/targets/fuzz_input.h"

namespace fuzz {

// Each section names a DOS path (UTF-8, as pcsim's commands take it) and holds the file's new
// bytes; a replaced file keeps its attributes, a new one is archive only. "-" before the path
// removes that file or tree instead. False for a path pcsim's commands refuse: no whole 8.3
// path from a drive's root, a drive the PC does not have or A: without a diskette, a
// directory to be written, a root or missing entry to be removed, or what the simulator
// refuses (a file where a directory of the path should be).
bool PutFiles(sim::Pc& pc, const std::vector<Section>& sections);

}  // namespace fuzz
