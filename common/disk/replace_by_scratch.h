// A file rewritten through a scratch file without ever being cut.
#pragma once

#include "common/text.h"
#include "platform/machine.h"

namespace zw {

// The scratch file a copy goes to in its target's directory before it takes the target's place.
inline constexpr TextView kReplaceScratchName = "ZWKOPIE.$$$"_t;

// The name kReplaceScratchName in the directory of target.
void ScratchBeside(TextView target, Text& scratch);

// The finished scratch file takes the target's place by two directory changes, never by
// writing the live file over: a cut leaves either the old target whole, or the new text whole
// in the scratch file or in the target. A scratch file on another drive is first copied
// beside the target and removed afterwards; should the move be refused, the scratch file is
// copied over instead. The target ends with the scratch file's attributes.
void ReplaceByScratch(Machine& pc, TextView scratch, TextView target);

}  // namespace zw
