// Taking and comparing disk snapshots of a simulated PC.
#include "simulation/sweeps/disk_snapshot.h"

#include "platform/sim/run.h"

namespace kit {
namespace {

// Flattens a PC's directory trees into one map sorted by full path and compares two such maps.
// TakeSnapshot starts AddTree at the root of each drive the PC has, and AddTree calls itself for
// every directory it meets. ChangesBetween works on two finished snapshots alone and needs no PC;
// the Describe pair turns its list into text.
void AddTree(const sim::Pc& pc, const std::string& directory, DiskSnapshot& out) {
    for (const sim::Entry& entry : pc.HostList(directory)) {
        // Only a root such as "C:\" ends in a backslash already; adding a second would give keys
        // that no longer match DOS paths like "C:\DOS".
        const std::string path =
            (directory.back() == '\\' ? directory : directory + "\\") + entry.name;
        // Entered before its kind is looked at, so directories and volume labels are compared too,
        // with empty bytes.
        DiskSnapshot::Entry& kept = out.entries[path];
        kept.attributes = entry.attributes;
        if (entry.attributes & zw::kAttrDirectory)
            AddTree(pc, path, out);
        else if (!(entry.attributes & zw::kAttrVolumeLabel))
            kept.bytes = pc.HostReadFile(path).value_or("");
    }
}

}  // namespace

DiskSnapshot TakeSnapshot(const sim::Pc& pc) {
    DiskSnapshot out;
    for (char drive = 'A'; drive <= 'Z'; ++drive)
        if (pc.HasDrive(drive)) AddTree(pc, std::string{drive} + ":\\", out);
    out.bootSector = pc.ReadBootSector();
    return out;
}

std::vector<DiskChange> ChangesBetween(const DiskSnapshot& before, const DiskSnapshot& after) {
    using Kind = DiskChange::Kind;
    std::vector<DiskChange> changes;
    for (const auto& [path, old] : before.entries) {
        const auto now = after.entries.find(path);
        if (now == after.entries.end()) {
            changes.push_back({Kind::Removed, path});
            continue;
        }
        if (now->second.bytes != old.bytes) changes.push_back({Kind::Contents, path});
        if (now->second.attributes != old.attributes)
            changes.push_back({Kind::Attributes, path, now->second.attributes});
    }
    for (const auto& [path, entry] : after.entries)
        if (!before.entries.count(path)) changes.push_back({Kind::Added, path, entry.attributes});
    // Sorting by path alone must be stable: a file with both changes keeps Contents ahead of
    // Attributes, so equal differences give equal lists.
    std::stable_sort(changes.begin(), changes.end(),
                     [](const DiskChange& a, const DiskChange& b) { return a.path < b.path; });
    // Added after the sort, since its empty path would otherwise come first.
    if (before.bootSector != after.bootSector) changes.push_back({Kind::BootSector, ""});
    return changes;
}

std::string Describe(const DiskChange& change) {
    const std::string path = sim::Cp437ToUtf8(change.path);
    switch (change.kind) {
        case DiskChange::Kind::Added: return path + " added, attributes " + std::to_string(change.attributes);
        case DiskChange::Kind::Removed: return path + " removed";
        case DiskChange::Kind::Contents: return path + " bytes changed";
        case DiskChange::Kind::Attributes:
            return path + " attributes now " + std::to_string(change.attributes);
        case DiskChange::Kind::BootSector: return "boot sector changed";
    }
    return path;
}

std::string Describe(const std::vector<DiskChange>& changes) {
    if (changes.empty()) return "none";
    std::string text;
    for (const DiskChange& change : changes) text += (text.empty() ? "" : "; ") + Describe(change);
    return text;
}
}  // namespace kit
