// The double rule under a message window's heading: 73 characters, the window's inner width.
#pragma once

#include "common/text.h"

namespace zw {

inline constexpr TextView kDoubleRule = "═════════════════════════════════════════════════════════════════════════"_t;

}  // namespace zw
