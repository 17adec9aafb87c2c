// The switch engine. Until it is built a switch request keeps the active system.
#include "switcher/switch_engine.h"

namespace zw {

void CarryOutSwitch(Switcher& s) { EndProgram(s.pc, kExitDone); }

}  // namespace zw
