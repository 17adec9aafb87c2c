// Whether the user's start files survived a cut: each one whole somewhere on the disk, as it
// was, with the call line put in front only, or as the uncut run leaves it, and never half
// written in its own place.
#pragma once

#include <string>
#include <vector>

#include "platform/machine.h"
#include "simulation/sweeps/disk_snapshot.h"

namespace start_files {

struct StartFile {
    std::string where;
    std::string before, after;
    std::string inPlace;  // what stood at where before the run (the installation's substitute)
};

inline bool Holds(const kit::DiskSnapshot& disk, const std::string& path, const StartFile& f) {
    const auto e = disk.entries.find(path);
    return e != disk.entries.end() && (e->second.bytes == f.before || e->second.bytes == f.after ||
                                       e->second.bytes == "ZWEIWELT ZWEIWELT\r\n" + f.before);
}

// "LOST x; " and "CUT x; " for the faults; displaced gets "x whole in y; " for a file whole
// only elsewhere.
inline std::string Faults(const kit::DiskSnapshot& disk, const std::vector<StartFile>& files,
                          std::string& displaced) {
    std::string faults;
    for (const StartFile& f : files) {
        if (Holds(disk, f.where, f)) continue;
        // Gone for a moment is what a rename leaves; half written, a copy over it.
        const auto place = disk.entries.find(f.where);
        if (place != disk.entries.end() && place->second.bytes != f.inPlace) faults += "CUT " + f.where + "; ";
        std::string copy;
        for (const auto& [path, entry] : disk.entries)
            if (!(entry.attributes & zw::kAttrDirectory) && Holds(disk, path, f)) copy = path;
        if (copy.empty())
            faults += "LOST " + f.where + "; ";
        else
            displaced += f.where + " whole in " + copy + "; ";
    }
    return faults;
}

}  // namespace start_files
