// Which system the partition boot sector belongs to, and the texts each program shows for it.
#pragma once

#include <stdint.h>

#include "common/disk/boot_sector.h"
#include "common/text.h"
#include "common/types.h"
#include "platform/machine.h"

namespace zw {

// Display texts for the six system codes; each program has its own set.
struct SystemTexts {
    TextView byCode[6];
};
extern const SystemTexts kSwitcherSystemTexts;   // 21 characters each
extern const SystemTexts kInstallerSystemTexts;  // 11 characters each
extern const SystemTexts kRepairSystemTexts;     // 11 characters each

// "6.22", "7.0": the MS-DOS version, major and minor in decimal.
void DosVersionText(Machine& pc, Text& out);

// The system code found in the sector's text (bytes 20 to 511).
SystemCode RecogniseSectorText(const SectorBuffer& sector);

// Reads the sector and recognises it; fills the system text and the MS-DOS version text.
SystemCode RecogniseSystem(Machine& pc, SectorBuffer& sector, const SystemTexts& texts,
                           Text& systemText, Text& versionText);

}  // namespace zw
