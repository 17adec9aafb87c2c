// Each system's partition boot sector kept as a 512-byte file in C:\SYSTEME.
#pragma once

#include <stdint.h>

#include "common/disk/boot_sector.h"
#include "common/disk/system_recognition.h"
#include "common/text.h"
#include "common/types.h"
#include "platform/machine.h"

namespace zw {

// The boot-sector file of a system code (1 or 5).
TextView BootSectorFileOf(SystemCode system);

// How a failed create of the boot-sector file is reported.
enum class CreateFailureCodes : uint8_t {
    kByExistence,  // 11 when the file existed, 12 when it did not (the switcher)
    kAlways11,     // 11 either way (the installer)
};

// Writes the active system's own boot-sector file from a fresh read of the sector, and comes
// back to the current directory of C: it found. The sector is written whole under the scratch
// name beside the file first (replace_by_scratch.h), so a cut never leaves the file shorter
// than a sector. Returns kBootFileOk, a create failure, or
// kBootFileSystemNotRecognised when the system is neither MS-DOS nor Windows 95.
BootFileResult SaveLiveBootSector(Machine& pc, SectorBuffer& sector, const SystemTexts& texts,
                                  CreateFailureCodes codes = CreateFailureCodes::kByExistence);

// What reading a system's boot-sector file gave.
enum class SavedSector : uint8_t { kLoaded, kMissing, kNotTheSystems };

// Reads the boot-sector file of the system into sector (archive only for the reading, then
// marked as used). kNotTheSystems when its bytes are not that system's sector: zeros, text or
// the other system's sector would leave a PC that cannot start.
SavedSector LoadSavedBootSector(Machine& pc, SectorBuffer& sector, SystemCode system);

// Loads the saved sector of the system not active and writes it to the disk. 13 when the
// file cannot be opened or its sector is not that system's: nothing is written. 14 when the
// write did not read back; then original was written back.
BootFileResult LoadAndWriteTargetBootSector(Machine& pc, SectorBuffer& sector,
                                            SystemCode activeSystem, const SectorBuffer& original);

}  // namespace zw
