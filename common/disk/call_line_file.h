// The switcher's call line and a start file rebuilt with it on top.
#pragma once

#include "common/text.h"
#include "platform/machine.h"

namespace zw {

inline constexpr TextView kCallLine = "ZWEIWELT ZWEIWELT"_t;

// The scratch file made anew: the call line, then the source's bytes as they are, so a line
// of any length, a last line without CR LF and a closing Ctrl-Z all stay what they were. A
// failure ends the program with the MS-DOS error number.
void WriteBehindCallLine(Machine& pc, TextView source, TextView scratch);

}  // namespace zw
