// The key wait loop every screen ends in.
#pragma once

#include <stdint.h>

#include "common/screen/console.h"
#include "common/types.h"

namespace zw {

// Reads keys until one of the awaited codes arrives; returns it.
uint8_t WaitForKey(Console& con, const uint8_t* awaited, uint8_t count);
template <typename... Keys>
uint8_t WaitForKey(Console& con, Keys... keys) {
    const uint8_t awaited[] = {static_cast<uint8_t>(keys)...};
    return WaitForKey(con, awaited, static_cast<uint8_t>(sizeof...(keys)));
}

}  // namespace zw
