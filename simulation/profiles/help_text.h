// The help text RATGEBER.TXT as the system delivers it (data/), byte for byte.
#pragma once

#include <string>

namespace sim {

std::string HelpText();

}  // namespace sim
