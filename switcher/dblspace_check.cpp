// The DBLSPACE check. Until it is built no CONFIG.SYS line stops the switcher.
#include "switcher/dblspace_check.h"

namespace zw {

void StopOnDblspace(Switcher&) {}

}  // namespace zw
