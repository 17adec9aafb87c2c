// F5 of the status screen: every boot file renewed from the saved data.
#pragma once

#include "repair/repair.h"

namespace zw {

void RenewAllData(Repair& r);

}  // namespace zw
