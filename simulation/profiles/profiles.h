// Ready-made PCs: a plain MS-DOS 6.22 with Windows for Workgroups 3.11, and the states an
// installation passes through. Every system file and boot sector is synthetic.
#pragma once

#include <string_view>
#include <vector>

#include "platform/sim/pc.h"

namespace sim {

// plain, staged, floppy-made, prepared-c, prepared-d, complete-dos, complete-w95,
// floppy-made-large. Returns false for an unknown name.
bool MakeProfile(std::string_view name, Pc& pc);
std::vector<std::string_view> ProfileNames();

// Drive C: of the profiles.
inline constexpr DriveGeometry kProfileDriveC{420'000'000, 16, 512};

// Synthetic partition boot sectors: the parameter block of drive C: (of the geometry given)
// and the loader names of that system in the places a real one keeps them.
std::array<uint8_t, 512> MsDosBootSector(const DriveGeometry& c = kProfileDriveC);
std::array<uint8_t, 512> Windows95BootSector(const DriveGeometry& c = kProfileDriveC);

}  // namespace sim
