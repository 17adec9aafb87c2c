// The installation files of the medium and their targets in C:\SYSTEME: the two programs
// that run from there become .EXE files, the rest keep their names.
#pragma once

#include <stdint.h>

#include "common/disk/catalogue.h"
#include "common/text.h"

namespace zw {

struct InstallationFile {
    TextView name;    // in the source directory
    TextView target;  // full path
};

// In the order of the copies.
inline constexpr uint8_t kInstallationFileCount = 7;
inline constexpr InstallationFile kInstallationFiles[kInstallationFileCount] = {
    {kFirstRunStagedName, kInSystemeC<kFirstRunName>}, {kForewordName, kInSystemeC<kForewordName>},
    {kHelpFileName, kHelpFileC}, {kRepairStagedName, kRepairStaged},
    {kInstallerStagedName, kInSystemeC<kInstallerName>}, {kSwitcherStagedName, kSwitcherStaged},
    {kReaderName, kInSystemeC<kReaderName>},
};

// The required files in the order the file list check names them; VORWORT.TXT and
// LESEN.EXE may be missing.
inline constexpr uint8_t kRequiredFileCount = 5;
inline constexpr TextView kRequiredFiles[kRequiredFileCount] = {
    kFirstRunStagedName, kHelpFileName, kRepairStagedName, kSwitcherStagedName, kInstallerStagedName,
};

// The staging succeeds with more than this many of the seven copies and INSTALL.BAT.
inline constexpr uint8_t kStagingFailedAtMost = 5;

}  // namespace zw
