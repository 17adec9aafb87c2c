// MS-DOS's partition boot sector saved as C:\SYSTEME\BOOT-DOS.───, and the saved file read
// back: a switch to MS-DOS will write exactly these bytes to the disk.
#pragma once

#include "installer/installer.h"

namespace zw {

// A file that cannot be created is left out and the installation goes on. A file that does
// not read back as the sector ends the program with 29 (write fault) before anything else is
// written, as any other I/O failure of the save ends it with its own error number.
void SaveBootSectorChecked(Installer& in);

}  // namespace zw
