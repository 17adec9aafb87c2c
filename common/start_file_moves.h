// Start files put in place by a set of renames that is made whole or not at all.
#pragma once

#include <stdint.h>

#include "common/screen/console.h"
#include "common/text.h"
#include "platform/machine.h"

namespace zw {

struct FileMove {
    const char* source;  // ASCIIZ, as MS-DOS takes them
    const char* target;
};

// A start-file set: the user's pair set aside, the other pair put in its place.
inline constexpr uint8_t kStartFileMoves = 4;

// Renames each source to its target in order; a rename that fails writes "[F]" in light red at
// the cursor. A source that is not there is passed over: there is nothing of it to put in
// place. Any other failure takes the renames made before it back, last first, and ends the
// program with its error, so no start file is left missing or the wrong one in place.
void MoveAllOrEnd(Machine& pc, Console& con, const FileMove (&moves)[kStartFileMoves]);

}  // namespace zw
