// The paths EINBAUEN's backup stages write: the boot-sector file, the MS-DOS backups and
// parking copies with their reserve markers, the guard batch files and the tools' .EX- names,
// the two programs installed, the floppy's level 002 (and its 001 erased).
#pragma once

#include <string>

namespace backup_paths {

inline bool WrittenByTheBackups(const std::string& path) {
    for (const char* prefix : {"C:\\SYSTEME\\DOS-", "C:\\SYSTEME\\BOOT-DOS", "C:\\DOS-0", "A:\\SYSTEME\\DOS-",
                               "A:\\SYSTEME\\BOOT-DOS", "C:\\DOS\\DBLSPACE.", "C:\\DOS\\SCANDISK.",
                               "C:\\DOS\\DEFRAG."})
        if (path.starts_with(prefix)) return true;
    return path == "C:\\ZWEIWELT.EXE" || path == "C:\\SYSTEME\\NOTSTART.EXE" || path == "A:\\SYSTEME\\NOTKENN.002" ||
           path == "A:\\SYSTEME\\NOTKENN.001";
}

}  // namespace backup_paths
