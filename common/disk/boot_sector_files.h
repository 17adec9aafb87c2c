// Each system's partition boot sector kept as a 512-byte file in C:\SYSTEME.
#pragma once

#include <stdint.h>

#include "common/disk/boot_sector.h"
#include "common/disk/system_recognition.h"
#include "common/screen/console.h"
#include "common/text.h"
#include "common/types.h"
#include "platform/machine.h"

namespace zw {

// The boot-sector file of a system code (1 or 5).
TextView BootSectorFileOf(SystemCode system);

// Writes the active system's own boot-sector file from a fresh read of the sector. error is
// left as the caller set it when the system is neither MS-DOS nor Windows 95. With
// singleCreateError (the installer's form) both creation failures report 11.
void SaveLiveBootSector(Machine& pc, Console& con, SectorBuffer& sector,
                        const SystemTexts& texts, uint8_t& error, bool singleCreateError = false);

// Loads the saved sector of the system not active and writes it to the disk; error becomes
// 13 when the file cannot be opened, and then nothing is written.
void LoadAndWriteTargetBootSector(Machine& pc, SectorBuffer& sector, SystemCode activeSystem,
                                  uint8_t& error);

}  // namespace zw
