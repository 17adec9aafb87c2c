// Putting an input's files on the simulated PC.
#include "tests/fuzz/targets/pc_files.h"

#include <exception>
#include <optional>
#include <string>

#include "tools/pcsim/cli.h"
#include "tools/pcsim/pc_folder.h"

namespace fuzz {

namespace {

// The path as pcsim's commands take it, on a drive the PC can use now.
std::optional<std::string> PathOnPc(const sim::Pc& pc, std::string_view utf8) {
    std::optional<std::string> path = pcsim::DosPathArgument(utf8);
    if (!path || pcsim::CheckWholeDosPath(*path) != pcsim::kOk || !pc.HasDrive((*path)[0])) return std::nullopt;
    if ((*path)[0] == 'A' && pc.settings().diskette == sim::Diskette::None) return std::nullopt;
    return path;
}

}  // namespace

bool PutFiles(sim::Pc& pc, const std::vector<Section>& sections) {
    for (const Section& section : sections) {
        const bool remove = section.name.starts_with('-');
        const std::optional<std::string> path = PathOnPc(pc, std::string_view(section.name).substr(remove));
        if (!path) return false;
        if (remove ? pcsim::IsDriveRoot(*path) || !pc.HostAttributes(*path) : pcsim::IsDirectoryOn(pc, *path))
            return false;
        // The simulator refuses what it cannot hold (a file in the way of a directory, a full
        // drive) with an exception, which pcsim reports as a failed command.
        try {
            if (remove)
                pc.HostRemove(*path);
            else
                pc.HostWriteFile(*path, section.bytes, pc.HostAttributes(*path).value_or(zw::kAttrArchive));
        } catch (const std::exception&) {
            return false;
        }
    }
    return true;
}

}  // namespace fuzz
