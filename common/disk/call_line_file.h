// The switcher's call line and a start file rebuilt with it on top.
#pragma once

#include "common/text.h"
#include "platform/machine.h"

namespace zw {

inline constexpr TextView kCallLine = "ZWEIWELT ZWEIWELT"_t;

// The scratch file made anew: the call line, then the source's bytes as they are, so a line
// of any length and a closing Ctrl-Z stay what they were; only a last line without its line
// end gets CR LF, as every line written does. A missing source gives the call line alone. A
// failure ends the program with the MS-DOS error number.
void WriteBehindCallLine(Machine& pc, TextView source, TextView scratch);

}  // namespace zw
