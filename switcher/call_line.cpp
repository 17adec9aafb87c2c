// The call-line check. Until it is built the call line counts as present.
#include "switcher/call_line.h"

namespace zw {

uint8_t CheckCallLine(Switcher&) { return 0; }

}  // namespace zw
