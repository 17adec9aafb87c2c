// Small text files of one line at a time, each line ended by CR LF.
#pragma once

#include "common/text.h"
#include "platform/machine.h"

namespace zw {

// Attributes 32, the file created anew, the line written unless it is empty. A file that
// cannot be created or written ends the program with the MS-DOS error number.
void WriteTextFile(Machine& pc, TextView path, TextView line);

// Attributes 32, the line added at the end. A file that cannot be opened or written ends
// the program with the MS-DOS error number.
void AppendLine(Machine& pc, TextView path, TextView line);

}  // namespace zw
