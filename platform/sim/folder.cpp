// A PC kept in a host folder: one folder per drive with real files under Unicode names,
// pc.ini with the settings, drives and every attribute byte that is not the plain one, and
// hd0.img. The format is written down in FOLDER-FORMAT.md.
#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/sim/dos_names.h"
#include "platform/sim/settings_file.h"
#include "platform/sim/sim_state.h"

namespace sim {

namespace fs = std::filesystem;
using namespace zw;

namespace {

constexpr const char* kSettingsFile = "pc.ini";
constexpr const char* kDiskImage = "hd0.img";
constexpr size_t kCylinderBytes = size_t{kHdHeads} * kHdSectors * kSectorSize;

std::string ReadHostFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteHostFile(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

uint8_t PlainAttributes(const Node& node) {
    return node.IsDirectory() ? kAttrDirectory : kAttrArchive;
}

// --- saving ------------------------------------------------------------------------------------

void SaveTree(const Node& directory, const fs::path& hostDirectory, const std::string& dosPath,
              std::vector<std::string>& attributes) {
    fs::create_directories(hostDirectory);
    for (const auto& child : directory.children) {
        if (!child) continue;
        const std::string childDos = dosPath + "\\" + child->name;
        const fs::path childHost = hostDirectory / fs::path(Cp437ToUtf8(child->name));
        if (child->attributes != PlainAttributes(*child))
            attributes.push_back("attr." + Cp437ToUtf8(childDos) + "=" +
                                 std::to_string(child->attributes) + "\n");
        if (child->IsDirectory())
            SaveTree(*child, childHost, childDos, attributes);
        else
            WriteHostFile(childHost, child->data);
    }
}

bool IsDriveFolderName(const fs::path& name) {
    const std::string text = name.string();
    return text.size() == 1 && text[0] >= 'A' && text[0] <= 'Z';
}

// --- loading -----------------------------------------------------------------------------------

void LoadTree(Pc& pc, const fs::path& hostDirectory, const std::string& dosPath) {
    std::vector<std::pair<std::string, fs::path>> entries;
    for (const auto& entry : fs::directory_iterator(hostDirectory)) {
        std::string cp437;
        const std::string utf8 = entry.path().filename().string();
        const auto name = Utf8ToCp437(utf8, cp437) ? CanonicalName(cp437) : std::nullopt;
        if (!name) throw std::runtime_error("not an MS-DOS name: " + entry.path().string());
        entries.emplace_back(*name, entry.path());
    }
    std::sort(entries.begin(), entries.end());  // host folders have no order; names give one
    for (size_t i = 1; i < entries.size(); ++i)
        if (entries[i].first == entries[i - 1].first)
            throw std::runtime_error("two host names for one MS-DOS name: " +
                                     entries[i].second.string());
    for (const auto& [name, host] : entries) {
        const std::string childDos = (dosPath.size() == 3 ? dosPath : dosPath + "\\") + name;
        if (fs::is_directory(host)) {
            pc.HostMkdir(childDos);
            LoadTree(pc, host, childDos);
        } else {
            pc.HostWriteFile(childDos, ReadHostFile(host));
        }
    }
}

struct IniLine {
    std::string key, value;
};

std::vector<IniLine> ReadIni(const fs::path& path) {
    std::vector<IniLine> lines;
    if (!fs::exists(path)) return lines;
    std::istringstream in(ReadHostFile(path));
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const size_t eq = line.find('=');
        if (eq == std::string::npos) throw std::runtime_error("pc.ini: no '=' in: " + line);
        lines.push_back({line.substr(0, eq), line.substr(eq + 1)});
    }
    return lines;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

void Pc::SaveFolder(const fs::path& folder) const {
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_directory() && IsDriveFolderName(entry.path().filename()))
            fs::remove_all(entry.path());

    std::ostringstream ini;
    ini << "# The simulated PC's settings (platform/sim/FOLDER-FORMAT.md)\n";
    for (const auto& [key, value] : MachineSettingLines(state_->settings))
        ini << key << '=' << value << '\n';
    std::vector<std::string> attributes;
    for (const auto& [letter, drive] : state_->drives) {
        if (letter == 'A' && state_->settings.diskette == Diskette::None) continue;
        const std::string d = std::string("drive.") + letter + ".";
        ini << d << "size=" << drive.geometry.totalBytes << '\n'
            << d << "cluster=" << drive.geometry.sectorsPerCluster << '\n'
            << d << "sector-size=" << drive.geometry.bytesPerSector << '\n'
            << d << "free=" << FreeBytes(letter) << '\n';
        if (!drive.label.empty()) ini << d << "label=" << Cp437ToUtf8(drive.label) << '\n';
        SaveTree(*drive.root, folder / std::string(1, letter), std::string(1, letter) + ":",
                 attributes);
    }
    // Sorted, so the file does not depend on the order of entries in the directories.
    std::sort(attributes.begin(), attributes.end());
    for (const auto& line : attributes) ini << line;
    WriteHostFile(folder / kSettingsFile, ini.str());
    WriteHostFile(folder / kDiskImage,
                  std::string_view(reinterpret_cast<const char*>(state_->disk.data()),
                                   state_->disk.size()));
}

Pc Pc::LoadFolder(const fs::path& folder) {
    if (!fs::is_directory(folder)) throw std::runtime_error("no PC folder: " + folder.string());
    Pc pc;
    pc.state_->drives.clear();
    const std::vector<IniLine> lines = ReadIni(folder / kSettingsFile);
    std::string error;
    const auto apply = [&](const IniLine& line) {
        if (!pc.ApplySetting(line.key, line.value, error))
            throw std::runtime_error("pc.ini: " + line.key + ": " + error);
    };
    // Settings and geometry first, then the trees, then what refers to the files or
    // depends on them: attributes, labels and free space.
    const auto late = [](const IniLine& l) {
        return StartsWith(l.key, "attr.") || (StartsWith(l.key, "drive.") &&
               (l.key.ends_with(".free") || l.key.ends_with(".label")));
    };
    for (const auto& line : lines)
        if (!late(line)) apply(line);
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!entry.is_directory() || !IsDriveFolderName(entry.path().filename())) continue;
        const char letter = entry.path().filename().string()[0];
        if (!pc.HasDrive(letter))
            pc.AddDrive(letter, letter == 'A' ? DriveGeometry{1'457'664, 1, 512} : DriveGeometry{},
                        0);
        LoadTree(pc, entry.path(), std::string(1, letter) + ":\\");
    }
    // A diskette is in exactly when A/ is there.
    Settings& s = pc.state_->settings;
    const bool diskette = fs::is_directory(folder / "A");
    if (!diskette) s.diskette = Diskette::None;
    else if (s.diskette == Diskette::None) s.diskette = Diskette::Present;
    if (!pc.HasDrive('A')) pc.AddDrive('A', DriveGeometry{1'457'664, 1, 512}, 1'457'664);
    for (const auto& line : lines)
        if (late(line)) apply(line);

    if (fs::exists(folder / kDiskImage)) {
        std::string image = ReadHostFile(folder / kDiskImage);
        if (image.size() % kCylinderBytes != 0 || image.size() < kCylinderBytes * kHdCylinders)
            throw std::runtime_error("hd0.img is not whole cylinders of 16 x 63 sectors");
        pc.state_->disk.assign(image.begin(), image.end());
    }
    return pc;
}

}  // namespace sim
