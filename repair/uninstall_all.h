// F6 of the status screen: the prepared PC given back as plain MS-DOS with its old Windows.
#pragma once

#include "repair/repair.h"

namespace zw {

void UninstallAll(Repair& r);

}  // namespace zw
