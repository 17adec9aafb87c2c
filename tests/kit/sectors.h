// Boot sectors built for a test: a foreign or unrecognised sector with the given text where
// the loader names stand (byte 1E0h), and bytes 11-61 of the profile drive's real parameter
// block, so the drive stays mountable on a real DOS; and a sector as a garbled transfer
// leaves it.
#pragma once

#include <array>
#include <cstdint>

#include "platform/sim/fat_parameters.h"
#include "simulation/profiles/profiles.h"

namespace kit {

inline std::array<uint8_t, 512> SectorWithText(const char* text) {
    std::array<uint8_t, 512> sector{};
    sim::PutParameterBlock(sim::FixedDiskParameters(sim::kProfileDriveC), sector);
    for (size_t i = 0; text[i]; ++i) sector[0x1E0 + i] = static_cast<uint8_t>(text[i]);
    return sector;
}

// Every byte inverted, as the simulated PC's garbled BIOS transfer moves them.
inline std::array<uint8_t, 512> Inverted(std::array<uint8_t, 512> sector) {
    for (uint8_t& byte : sector) byte = static_cast<uint8_t>(~byte);
    return sector;
}

}  // namespace kit
