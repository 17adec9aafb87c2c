// The drive overview, opened from the boot menu with F2.
#pragma once

#include "switcher/switcher.h"

namespace zw {

void ShowDriveOverview(Switcher& s);

}  // namespace zw
