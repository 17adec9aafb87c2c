// Where the repair program was started: A:\SYSTEME, C:\SYSTEME or A:\ only, and from the
// diskette only when it can be written.
#pragma once

#include "repair/repair.h"

namespace zw {

// Sets r.startDirectory and r.dataDrive once the place is acceptable; the screens for a
// wrong place, a missing diskette and write protection end the program with ESC.
void CheckRepairStart(Repair& r);

}  // namespace zw
