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

// The write whose success is known: the status after the machine's bounded retries, then the
// sector read back and compared. True only when the disk now holds exactly sector.
bool WriteBootSectorVerified(Machine& pc, const SectorBuffer& sector);

// A write that may not stand: sector is written twice at most; when it still does not read
// back, original is written once more (verified too) so the disk keeps its old sector. True
// when sector was written.
bool WriteBootSectorOrRestore(Machine& pc, const SectorBuffer& sector,
                              const SectorBuffer& original);

}  // namespace zw
