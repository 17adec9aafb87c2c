// The partition boot sector of the first hard disk (cylinder 0, head 1, sector 1), read and
// written through the BIOS.
#pragma once

#include <stdint.h>

#include "platform/machine.h"

namespace zw {

// One sector buffer per program, zeroed at start.
struct SectorBuffer {
    uint8_t bytes[kSectorSize];
    void Zero();
};

// BIOS status is not examined: a failed read leaves the buffer as it was.
void ReadBootSector(Machine& pc, SectorBuffer& sector);
void WriteBootSector(Machine& pc, SectorBuffer& sector);

}  // namespace zw
