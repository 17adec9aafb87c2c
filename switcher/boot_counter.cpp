// Boot counter and TEST-DOS.DOS. Until they are built a start counts nothing.
#include "switcher/boot_counter.h"

namespace zw {

void CountWindows95Start(Switcher&) {}
void CheckWin95DosFiles(Switcher&, StartCheckPass&) {}

}  // namespace zw
