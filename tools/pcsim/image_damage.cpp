// fsck.fat -n on an image, its report cut to the findings.
#include "tools/pcsim/image_damage.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tools/pcsim/host_tool.h"

namespace pcsim::qemu {
namespace fs = std::filesystem;

namespace {

// The partition alone: fsck.fat takes no offset into a file.
void CopyPartition(const DiskImage& image, const fs::path& scratch) {
    std::ifstream from(image.file, std::ios::binary);
    from.seekg(static_cast<std::streamoff>(image.PartitionOffset()));
    std::ofstream to(scratch, std::ios::binary | std::ios::trunc);
    to << from.rdbuf();
    if (!to) throw std::runtime_error("cannot copy the partition of " + image.file.string());
}

bool Trailer(const std::string& line) {
    return line.rfind("fsck.fat ", 0) == 0 || line == "Leaving filesystem unchanged." ||
           line.find(" files, ") != std::string::npos;  // "X.img: 2 files, 3/2847 clusters"
}

// Words fsck.fat says it would do (it does nothing with -n): only what it found stays.
bool Remedy(const std::string& line) {
    for (const char* start : {"Truncating", "Using first FAT", "Reclaimed", "Marking", "Auto-copying",
                              "Setting", "Dropping", "Freeing", "Perform changes"})
        if (line.rfind(start, 0) == 0) return true;
    return false;
}

}  // namespace

std::vector<std::string> ImageDamage(const DiskImage& image, const fs::path& scratch) {
    fs::path judged = image.file;
    if (image.partitioned) {
        CopyPartition(image, scratch);
        judged = scratch;
    }
    const ToolRun run = RunTool({"fsck.fat", "-n", judged.string()});
    if (image.partitioned) fs::remove(scratch);
    if (!run.started || run.exitCode > 1)
        throw std::runtime_error("fsck.fat could not judge " + image.file.string() + ": " +
                                 run.output);
    std::vector<std::string> findings;
    if (run.exitCode == 0) return findings;
    std::istringstream lines(run.output);
    std::string line, path;
    while (std::getline(lines, line)) {
        const bool indented = line.rfind("  ", 0) == 0;
        const std::string text = line.substr(line.find_first_not_of(' ') == std::string::npos
                                                 ? line.size()
                                                 : line.find_first_not_of(' '));
        // Our boot sectors leave their label field to the root's entry, which fsck.fat reports
        // on every disk: no damage of a write.
        if (text.empty() || Trailer(text) || Remedy(text) ||
            text.find("volume label") != std::string::npos)
            continue;
        // A path on a line of its own names the file the indented findings below are about.
        if (!indented && text[0] == '/') {
            path = text;
            for (char& c : path)
                if (c == '/') c = '\\';
            continue;
        }
        findings.push_back(indented && !path.empty() ? path + ": " + text : text);
    }
    return findings;
}

}  // namespace pcsim::qemu
