// The partition boot sector of the first hard disk (cylinder 0, head 1, sector 1): reading
// and writing it through the BIOS, recognising the system from its text, and keeping each
// system's sector as a 512-byte file in C:\SYSTEME.
#pragma once

#include <stdint.h>

#include "common/screen/console.h"
#include "common/text.h"
#include "platform/machine.h"

namespace zw {

enum SystemCode : uint8_t {
    kSystemUnknown = 0,
    kSystemWindows95 = 1,
    kSystemDrDos = 2,
    kSystemPcDos = 3,
    kSystemOs2 = 4,
    kSystemMsDos = 5,
};

// Results of saving and loading a boot-sector file.
enum BootFileError : uint8_t {
    kBootFileOk = 0,
    kBootFileNotRecreated = 11,  // existed, could not be created anew
    kBootFileNotCreated = 12,    // did not exist, could not be created
    kBootFileNotOpened = 13,     // target file could not be opened: no switch
};

// One sector buffer per program, zeroed at start.
struct SectorBuffer {
    uint8_t bytes[kSectorSize];
    void Zero();
};

// Display texts for the six system codes; each program has its own set.
struct SystemTexts {
    TextView byCode[6];
};
extern const SystemTexts kSwitcherSystemTexts;   // 21 characters each
extern const SystemTexts kInstallerSystemTexts;  // 11 characters each
extern const SystemTexts kRepairSystemTexts;     // 11 characters each

// BIOS status is not examined: a failed read leaves the buffer as it was.
void ReadBootSector(Machine& pc, SectorBuffer& sector);
void WriteBootSector(Machine& pc, SectorBuffer& sector);

// "6.22", "7.0": the MS-DOS version, major and minor in decimal.
void DosVersionText(Machine& pc, Text& out);

// The system code found in the sector's text (bytes 20 to 511).
uint8_t RecogniseSectorText(const SectorBuffer& sector);

// Reads the sector and recognises it; fills the system text and the MS-DOS version text.
uint8_t RecogniseSystem(Machine& pc, SectorBuffer& sector, const SystemTexts& texts,
                        Text& systemText, Text& versionText);

// The boot-sector file of a system code (1 or 5).
TextView BootSectorFileOf(uint8_t systemCode);

// Writes the active system's own boot-sector file from a fresh read of the sector. error is
// left as the caller set it when the system is neither MS-DOS nor Windows 95. With
// singleCreateError (the installer's form) both creation failures report 11.
void SaveLiveBootSector(Machine& pc, Console& con, SectorBuffer& sector,
                        const SystemTexts& texts, uint8_t& error, bool singleCreateError = false);

// Loads the saved sector of the system not active and writes it to the disk; error becomes
// 13 when the file cannot be opened, and then nothing is written.
void LoadAndWriteTargetBootSector(Machine& pc, SectorBuffer& sector, uint8_t activeSystem,
                                  uint8_t& error);

}  // namespace zw
