// Boot sectors built for a test: zeros with a text at offset 40, where the recognition reads
// the loader names.
#pragma once

#include <array>
#include <cstdint>

namespace kit {

inline std::array<uint8_t, 512> SectorWithText(const char* text) {
    std::array<uint8_t, 512> sector{};
    for (size_t i = 0; text[i]; ++i) sector[40 + i] = static_cast<uint8_t>(text[i]);
    return sector;
}

}  // namespace kit
