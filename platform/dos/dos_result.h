// The one place where a carry flag and AX become the machine interface's result.
#pragma once

#include "platform/machine.h"

namespace zw::dos {

inline DosResult ToResult(bool carry, uint16_t ax) {
    return carry ? DosResult::Failure(ax) : DosResult::Success(ax);
}

}  // namespace zw::dos
