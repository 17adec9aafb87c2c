// The rules of a message window, 73 characters each, the window's inner width: the double
// one under its heading, the single one under a line of its own.
#pragma once

#include "common/text.h"

namespace zw {

inline constexpr TextView kDoubleRule = "═════════════════════════════════════════════════════════════════════════"_t;
inline constexpr TextView kSingleRule = "─────────────────────────────────────────────────────────────────────────"_t;

}  // namespace zw
