// A system's own saved boot sector written back to the disk, and the lines that tell the
// user how that went, for the renewal of all data and for the uninstall.
#pragma once

#include "common/types.h"
#include "repair/repair.h"

namespace zw {

// Loads C:\SYSTEME\BOOT-W95.─── (code 1) or BOOT-DOS.─── (code 5) into sector and writes it.
// Nothing is written when the file cannot be opened or holds no boot sector of that system;
// a write that does not read back puts the sector found before back.
OwnBootSectorResult WriteSavedBootSector(Machine& pc, SectorBuffer& sector, SystemCode system);

// The same through the action buffer, keeping the outcome in r.bootSectorResult too.
OwnBootSectorResult WriteOwnBootSector(Repair& r, SystemCode system);

// The renewal's step after its copies: the sector of system written, and the outcome on
// rows 13 and 15. The copies stay done whatever it shows.
void RenewBootSectorStep(Repair& r, SystemCode system);

// The uninstall's first step: the MS-DOS sector written. True when it was; otherwise the
// outcome is shown, Space awaited, and the uninstall must change nothing.
bool UninstallBootSectorStep(Repair& r);

// The 71-character line of an outcome on row 13.
TextView OwnBootSectorLine(OwnBootSectorResult result, SystemCode system);

}  // namespace zw
