// The switcher refuses to run where CONFIG.SYS loads DBLSPACE.SYS.
#pragma once

#include "switcher/switcher.h"

namespace zw {

// Ends the program when C:\CONFIG.SYS names DBLSPACE.SYS; returns otherwise.
void StopOnDblspace(Switcher& s);

}  // namespace zw
