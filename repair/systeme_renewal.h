// Run from the rescue floppy, the actions first renew C:\SYSTEME from A:\SYSTEME, so the hard
// disk's backups are the floppy's again and the floppy's repair program becomes the installed
// one.
#pragma once

#include <stdint.h>

#include "repair/repair.h"

namespace zw {

// Counted copies of every plain file of A:\SYSTEME into C:\SYSTEME (made if missing); then
// C:\SYSTEME\REPARIER.EXE takes the place of C:\SYSTEME\NOTSTART.EXE. Without a REPARIER.EXE
// there the installed NOTSTART.EXE stays: the hard disk never loses its repair program.
void RenewSystemeFromFloppy(Repair& r, int16_t& count);

}  // namespace zw
