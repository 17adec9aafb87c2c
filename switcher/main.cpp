// The switcher's main sequence.
#include "switcher/zweiwelt.h"

namespace zw {

void RunZweiwelt(Machine& pc) { pc.Exit(0); }

}  // namespace zw
