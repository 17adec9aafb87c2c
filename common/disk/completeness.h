// Completeness counts over the boot-file sets: how many files of a list are missing
// (0 = complete). An optional slot counts as missing only when its reserve marker is
// missing too. The counts change nothing on disk.
#pragma once

#include <stdint.h>

#include "common/disk/catalogue.h"
#include "common/types.h"
#include "platform/machine.h"

namespace zw {

// The reserve marker of a slot file: the same name with "R" appended.
void ReserveMarkerOf(TextView file, Text& out);
// A slot's file under one of its names, or for an optional slot its reserve marker.
bool SlotFilePresent(Machine& pc, TextView file, bool optional);

// 0..8: BOOT-DOS.─── and the seven parking names of the MS-DOS set.
uint8_t CountParkedDosSet(Machine& pc);
// 0..9: BOOT-W95.─── and the eight parking names of the Windows 95 set.
uint8_t CountParkedW95Set(Machine& pc);
// The set not active at a switcher start: the parked Windows 95 set under MS-DOS (0..9);
// under Windows 95 BOOT-DOS.───, DOS-01, DOS-02, DOS-06 and DOS-07 only (0..5).
uint8_t CountInactiveSetAtStart(Machine& pc, SystemCode activeSystem);
// The active system's boot-sector file and its backups in C:\SYSTEME (0..9 or 0..8).
uint8_t CountActiveBackups(Machine& pc, SystemCode activeSystem);
// Windows 95's own copies of the MS-DOS start files that are present (not missing), 0..5.
uint8_t CountWin95DosFilesPresent(Machine& pc);

}  // namespace zw
