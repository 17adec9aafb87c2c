// What the SYSTEME directory of the data drive holds: the boot-sector files, the backups of
// both sets and the level markers.
#pragma once

#include <stdint.h>

#include "common/text.h"
#include "common/types.h"
#include "repair/repair.h"

namespace zw {

// name inside <data drive>:\SYSTEME, as a full path.
void SavedDataPath(const Repair& r, TextView name, Text& out);
bool SavedDataExists(Repair& r, TextView name);
// A boot-sector file counts only at its 512 bytes: one of another size saves no sector.
bool SavedBootSectorFileExists(Repair& r, TextView name);

// Backups of a set missing there (the boot-sector file not counted): MS-DOS 0..7, Windows
// 95 0..8; an optional slot counts as there when its reserve marker is.
uint8_t CountMissingSaves(Repair& r, SystemCode set);

}  // namespace zw
