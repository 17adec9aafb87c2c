// What a screen drawing leaves, in one number: the 4000 bytes of the cells, the console's
// attribute, window and cursor (FNV-1a, 64 bits).
#pragma once

#include <cstdint>

#include "common/screen/console.h"
#include "platform/sim/pc.h"

inline uint64_t ScreenFingerprint(sim::Pc& pc, const zw::Console& con) {
    uint64_t hash = 14695981039346656037ull;
    const auto add = [&](uint8_t byte) { hash = (hash ^ byte) * 1099511628211ull; };
    for (uint8_t row = 0; row < 25; ++row)
        for (uint8_t column = 0; column < 80; ++column) {
            const uint16_t cell = pc.GetCell(column, row);
            add(static_cast<uint8_t>(cell & 0xFF));
            add(static_cast<uint8_t>(cell >> 8));
        }
    const zw::Window w = con.window();
    for (uint8_t byte : {con.attribute(), w.left, w.top, w.right, w.bottom, con.CursorColumn(), con.CursorRow()})
        add(byte);
    return hash;
}
