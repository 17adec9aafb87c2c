// The installation files of the medium and their targets in C:\SYSTEME: the two programs
// that run from there become .EXE files, the rest keep their names.
#pragma once

#include <stdint.h>

#include "common/text.h"

namespace zw {

struct InstallationFile {
    TextView name;    // in the source directory
    TextView target;  // full path
};

// In the order of the copies.
inline constexpr uint8_t kInstallationFileCount = 7;
inline constexpr InstallationFile kInstallationFiles[kInstallationFileCount] = {
    {"ERSTLAUF.DAT"_t, "C:\\SYSTEME\\ERSTLAUF.EXE"_t}, {"VORWORT.TXT"_t, "C:\\SYSTEME\\VORWORT.TXT"_t},
    {"RATGEBER.TXT"_t, "C:\\SYSTEME\\RATGEBER.TXT"_t}, {"REPARIER.DAT"_t, "C:\\SYSTEME\\REPARIER.DAT"_t},
    {"EINBAUEN.DAT"_t, "C:\\SYSTEME\\EINBAUEN.EXE"_t}, {"ZWEIWELT.DAT"_t, "C:\\SYSTEME\\ZWEIWELT.DAT"_t},
    {"LESEN.EXE"_t, "C:\\SYSTEME\\LESEN.EXE"_t},
};

// The required files in the order the file list check names them; VORWORT.TXT and
// LESEN.EXE may be missing.
inline constexpr uint8_t kRequiredFileCount = 5;
inline constexpr TextView kRequiredFiles[kRequiredFileCount] = {
    "ERSTLAUF.DAT"_t, "RATGEBER.TXT"_t, "REPARIER.DAT"_t, "ZWEIWELT.DAT"_t, "EINBAUEN.DAT"_t,
};

inline constexpr TextView kInstallBat = "C:\\SYSTEME\\INSTALL.BAT"_t;
// Every copy and INSTALL.BAT are written here first and renamed into place, so a target name
// only ever holds a whole file: a failed write can leave nothing behind that a later
// staging would count.
inline constexpr TextView kStagingScratch = "C:\\SYSTEME\\ANLAUFEN.$$$"_t;

// The staging succeeds with more than this many of the seven copies and INSTALL.BAT.
inline constexpr uint8_t kStagingFailedAtMost = 5;

}  // namespace zw
