// The texts of the two locks, for the screens of F5 and F6 when their action is locked.
#pragma once

#include "common/text.h"
#include "repair/repair.h"

namespace zw {

enum class LockedAction : uint8_t { kRenew, kUninstall };

struct LockLines {
    TextView lock;  // row 14, yellow on red
    TextView hint;  // row 15, black on cyan: the other copy of the program
};

LockLines LockLinesOf(const Repair& r, LockedAction action);

}  // namespace zw
