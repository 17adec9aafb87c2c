// Where our loader and its names stand in a boot sector. Freestanding, so a DOS program that
// writes a sector (the SYS stand-in) takes the same places as the host's sectors.
#pragma once

#include <stddef.h>

namespace boot {

inline constexpr size_t kLoaderCodeFirst = 62;   // after the parameter block
inline constexpr size_t kLoaderCodeEnd = 0x1D0;  // the first place a loader name may take
// The 11-byte directory name of the file the loader starts (IO.SYS as "IO      SYS"); a
// sector whose field is empty starts nothing and says so.
inline constexpr size_t kLoaderNameAt = 0x1E0;
// What an MS-DOS sector holds there: IO.SYS's name and MSDOS.SYS's right behind it (22 bytes).
inline constexpr char kMsDosLoaderNames[] = "IO      SYS" "MSDOS   SYS";

}  // namespace boot
