// The disk of a simulated PC at one moment: every file and directory of every drive with its
// attributes and bytes, and the partition boot sector. Two snapshots give the changes between
// them, so a scenario can say exactly which changes it makes and that it makes no other.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/sim/pc.h"

namespace kit {

struct DiskSnapshot {
    struct Entry {
        uint8_t attributes;
        std::string bytes;  // files only
    };
    std::map<std::string, Entry> entries;  // CP437 DOS path ("C:\\SYSTEME\\W1") -> entry
    std::array<uint8_t, 512> bootSector{};
};

DiskSnapshot TakeSnapshot(const sim::Pc& pc);

struct DiskChange {
    enum class Kind { Added, Removed, Contents, Attributes, BootSector };
    Kind kind;
    std::string path;        // CP437 DOS path; empty for the boot sector
    uint8_t attributes = 0;  // Added and Attributes: the attributes afterwards
    bool operator==(const DiskChange&) const = default;
};

// Every change from before to after, in path order, the boot sector last. A file whose bytes
// and attributes both changed gives two changes.
std::vector<DiskChange> ChangesBetween(const DiskSnapshot& before, const DiskSnapshot& after);
// "C:\CONFIG.SYS attributes now 32": the change in a line, the path as UTF-8.
std::string Describe(const DiskChange& change);
std::string Describe(const std::vector<DiskChange>& changes);  // "; " between, "none" for none

}  // namespace kit
