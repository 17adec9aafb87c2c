// Whether a directory entry is a file to copy, with its attributes as a text for the screen.
#pragma once

#include <stdint.h>

#include "common/text.h"
#include "platform/machine.h"

namespace zw {

// For a file (not a directory, not a volume label, not missing): isFile set, its attributes,
// and text " Schreibschutz Versteckt System Archiv" with the words its bits name. Otherwise
// isFile and attributes stay as the caller left them and text is empty.
void ReadFileKind(Machine& pc, TextView name, bool& isFile, uint8_t& attributes, Text& text);

}  // namespace zw
