// The block copy with progress: one line of the progress screen names the target, a spinner
// turns with every block, and " 00." or " OK." ends the line.
#pragma once

#include <stdint.h>

#include "common/screen/console.h"
#include "common/text.h"
#include "platform/machine.h"

namespace zw {

// Copies source to target on the file line at row, then gives both the attributes given.
// spinner carries the spinner's state (1 to 8) from file to file.
void CopyWithProgress(Machine& pc, Console& con, uint8_t row, TextView source, TextView target,
                      uint8_t attributes, uint8_t& spinner);

// The same for a target that may exist already: the copy goes to a scratch file next to it,
// and only a whole copy takes the target's place, so a power cut leaves the old target, no
// target, or the new one, never a part of it.
void ReplaceWithProgress(Machine& pc, Console& con, uint8_t row, TextView source,
                         TextView target, uint8_t attributes, uint8_t& spinner);

}  // namespace zw
