// The tree copy: the files of C:\DOS, C:\WINDOWS and C:\WINDOWS\SYSTEM into \DOS-7, \WIN-95
// and \WIN-95\SYSTEM on the drive chosen for Windows 95, shown file by file.
#pragma once

#include <stdint.h>

#include "common/screen/console.h"
#include "common/text.h"
#include "platform/machine.h"

namespace zw {

// drive is "C:" or "D:". Every file that is not there afterwards adds one to errors. Existing
// targets are overwritten; the sources keep their contents and attributes.
void BuildTrees(Machine& pc, Console& con, uint8_t& errors, TextView drive);

}  // namespace zw
