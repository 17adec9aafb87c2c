// A PC kept in a host folder: one folder per drive with real files under Unicode names,
// pc.ini with the settings, drives and every attribute byte that is not the plain one, and
// hd0.img. The format is written down in FOLDER-FORMAT.md.
//
// A save writes only what changed, each file under a temporary name renamed into place, and
// removes what the PC no longer has only after everything else is written: a save that fails
// half-way (a full disk, a signal) leaves every file of the PC's either old or new.
#include <algorithm>
#include <charconv>
#include <set>
#include <sstream>
#include <stdexcept>

#include "platform/sim/dos_names.h"
#include "platform/sim/host_files.h"
#include "platform/sim/settings_file.h"
#include "platform/sim/sim_state.h"

namespace sim {

namespace fs = std::filesystem;
using namespace zw;

namespace {

constexpr const char* kSettingsFile = "pc.ini";
constexpr const char* kDiskImage = "hd0.img";
constexpr const char* kShelfFolder = "shelf";
constexpr size_t kCylinderBytes = size_t{kHdHeads} * kHdSectors * kSectorSize;
constexpr uint64_t kLargestFile = 0xFFFFFFFFull;  // a FAT directory entry's size field

uint8_t PlainAttributes(const Node& node) {
    return node.IsDirectory() ? kAttrDirectory : kAttrArchive;
}

bool IsDriveFolderName(const fs::path& name) {
    const std::string text = name.string();
    return text.size() == 1 && text[0] >= 'A' && text[0] <= 'Z';
}

// --- saving ------------------------------------------------------------------------------------

// A host folder and the names in it that the PC still has.
struct KeptNames {
    fs::path folder;
    std::set<std::string> names;
};

struct Save {
    std::vector<std::string> attributes;  // attr. lines
    std::vector<KeptNames> folders;       // every folder written, for the clean-up at the end
};

// Makes path a folder; something else of that name is what the PC replaced by a directory.
void MakeFolder(const fs::path& path) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(path, ec);
    if (fs::is_directory(status)) return;
    if (fs::exists(status)) RemoveHostEntry(path);
    fs::create_directory(path);
}

// The files that are not where their host file is (renamed, moved, or saved to another
// folder) are read before anything is written over their old place.
void ReadMovedFiles(const Node& directory, const fs::path& hostDirectory) {
    for (const auto& child : directory.children) {
        if (!child) continue;
        const fs::path host = hostDirectory / fs::path(Cp437ToUtf8(child->name));
        if (child->IsDirectory()) ReadMovedFiles(*child, host);
        else if (!child->data.SavedAt(host)) child->data.bytes();
    }
}

// attrPrefix starts every attribute key of the tree: "attr.C:", "shelf.RESCUE.attr.".
void SaveTree(const Node& directory, const fs::path& hostDirectory, const std::string& attrPrefix,
              Save& save) {
    MakeFolder(hostDirectory);
    KeptNames kept{hostDirectory, {}};
    for (const auto& child : directory.children) {
        if (!child) continue;
        const std::string childKey = attrPrefix + "\\" + child->name;
        const std::string hostName = Cp437ToUtf8(child->name);
        const fs::path childHost = hostDirectory / fs::path(hostName);
        kept.names.insert(hostName);
        if (child->attributes != PlainAttributes(*child))
            save.attributes.push_back(Cp437ToUtf8(childKey) + "=" +
                                      std::to_string(child->attributes) + "\n");
        if (child->IsDirectory()) {
            SaveTree(*child, childHost, childKey, save);
        } else if (!child->data.SavedAt(childHost)) {
            std::error_code ec;
            if (fs::is_directory(fs::symlink_status(childHost, ec))) RemoveHostEntry(childHost);
            ReplaceFile(childHost, child->data.bytes());
            child->data.MarkSaved(childHost);
        }
    }
    save.folders.push_back(std::move(kept));
}

void WriteGeometry(std::ostream& ini, const std::string& prefix, const Drive& drive) {
    ini << prefix << "size=" << drive.geometry.totalBytes << '\n'
        << prefix << "cluster=" << drive.geometry.sectorsPerCluster << '\n'
        << prefix << "sector-size=" << drive.geometry.bytesPerSector << '\n'
        << prefix << "free=" << drive.FreeClusters() * drive.ClusterBytes() << '\n';
    if (!drive.label.empty()) ini << prefix << "label=" << Cp437ToUtf8(drive.label) << '\n';
}

void ReplaceIfDifferent(const fs::path& path, std::string_view bytes) {
    if (RegularFileSize(path) == bytes.size() && ReadRegularFile(path) == bytes) return;
    ReplaceFile(path, bytes);
}

// --- loading -----------------------------------------------------------------------------------

// Builds the tree of one host folder into directory, entries in name order; the files' bytes
// stay on the host until needed.
void LoadTree(Pc::State& state, Drive& drive, Node& directory, const fs::path& hostDirectory) {
    std::vector<std::pair<std::string, fs::directory_entry>> entries;
    for (const auto& entry : fs::directory_iterator(hostDirectory)) {
        const std::string utf8 = entry.path().filename().string();
        if (IsTemporaryName(utf8)) {  // left by a save that was interrupted
            fs::remove(entry.path());
            continue;
        }
        std::string cp437;
        const auto name = Utf8ToCp437(utf8, cp437) ? WholeName(cp437) : std::nullopt;
        if (!name) throw std::runtime_error("not an MS-DOS 8.3 name: " + entry.path().string());
        const fs::file_status status = entry.symlink_status();
        if (fs::is_symlink(status))
            throw std::runtime_error("a link, which a PC folder cannot hold: " +
                                     entry.path().string());
        if (!fs::is_directory(status) && !fs::is_regular_file(status))
            throw std::runtime_error("neither a file nor a folder: " + entry.path().string());
        entries.emplace_back(*name, entry);
    }
    std::sort(entries.begin(), entries.end(),  // host folders have no order; names give one
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 1; i < entries.size(); ++i)
        if (entries[i].first == entries[i - 1].first)
            throw std::runtime_error("two host names for one MS-DOS name: " +
                                     entries[i].second.path().string());
    directory.children.reserve(entries.size());
    for (const auto& [name, entry] : entries) {
        std::shared_ptr<Node> child;
        if (entry.is_directory()) {
            child = state.NewDirectory(name, kAttrDirectory);
            LoadTree(state, drive, *child, entry.path());
            drive.treeClusters += 1;  // the entries' cluster; what it holds counted inside
        } else {
            const uint64_t size = entry.file_size();
            if (size > kLargestFile)
                throw std::runtime_error(entry.path().string() + " has " + std::to_string(size) +
                                         " bytes; an MS-DOS file holds less than 4 GiB");
            child = std::make_shared<Node>();
            child->name = name;
            child->data.SetHostFile(entry.path(), size);
            child->recordedSize = static_cast<uint32_t>(size);
            drive.treeClusters += drive.ClustersFor(size);
        }
        directory.children.push_back(std::move(child));
    }
}

struct IniLine {
    std::string key, value;
};

std::vector<IniLine> ReadIni(const fs::path& path) {
    std::vector<IniLine> lines;
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(path, ec))) return lines;
    const std::string text = ReadRegularFile(path);
    if (text.starts_with("\xEF\xBB\xBF"))
        throw std::runtime_error(
            "pc.ini starts with a byte-order mark (EF BB BF); save it as UTF-8 without one");
    std::istringstream in(text);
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

// Each diskette of the shelf is loaded as a diskette in drive A: is, its keys taken as A:'s,
// and then put on the shelf; the diskette in the drive waits meanwhile.
template <class Apply, class ApplyLate, class Late>
void LoadShelf(Pc& pc, const fs::path& folder,
               std::map<std::string, std::vector<IniLine>>& shelfLines, const Apply& apply,
               const ApplyLate& applyLate, const Late& late, std::vector<std::string>* warnings) {
    Pc::State& state = pc.state();
    const fs::path shelfFolder = folder / kShelfFolder;
    std::error_code ec;
    if (fs::exists(fs::symlink_status(shelfFolder, ec))) {
        if (!fs::is_directory(fs::symlink_status(shelfFolder, ec)))
            throw std::runtime_error("the shelf must be a folder: " + shelfFolder.string());
        for (const auto& entry : fs::directory_iterator(shelfFolder)) {
            const std::string name = entry.path().filename().string();
            if (IsTemporaryName(name)) continue;
            if (!IsShelfName(name) || !fs::is_directory(entry.symlink_status()))
                throw std::runtime_error("not a shelf diskette (a folder of 1 to 8 of A-Z, 0-9, "
                                         "- and _): " + entry.path().string());
            Drive inDrive = std::move(state.drives['A']);
            state.drives['A'] = state.NewDiskette();
            bool writeProtected = false;
            const std::vector<IniLine> own = shelfLines[name];
            for (const IniLine& line : own) {
                if (line.key == "write-protected") {
                    if (line.value != "yes" && line.value != "no")
                        throw std::runtime_error("pc.ini: shelf." + name +
                                                 ".write-protected wants yes or no");
                    writeProtected = line.value == "yes";
                } else if (!late(line)) {
                    apply(line);
                }
            }
            LoadTree(state, state.drives['A'], *state.drives['A'].root, entry.path());
            for (const IniLine& line : own)
                if (late(line))
                    applyLate(line, "shelf." + name + ".attr." + line.key.substr(7));
            state.shelf[name] = {std::move(state.drives['A']), writeProtected};
            state.drives['A'] = std::move(inDrive);
            shelfLines.erase(name);
        }
    }
    for (const auto& [name, rest] : shelfLines)
        if (warnings)
            warnings->push_back("pc.ini: the shelf has no diskette " + name +
                                "; its lines are dropped");
}

}  // namespace

void Pc::SaveFolder(const fs::path& folder) const {
    fs::create_directories(folder);
    std::ostringstream ini;
    ini << "# The simulated PC's settings (platform/sim/FOLDER-FORMAT.md)\n";
    for (const auto& [key, value] : MachineSettingLines(state_->settings))
        ini << key << '=' << value << '\n';
    std::set<std::string> driveFolders;
    for (const auto& [letter, drive] : state_->drives) {
        if (letter == 'A' && state_->settings.diskette == Diskette::None) continue;
        driveFolders.insert(std::string(1, letter));
        ReadMovedFiles(*drive.root, folder / std::string(1, letter));
    }
    const fs::path shelfFolder = folder / kShelfFolder;
    for (const auto& [name, diskette] : state_->shelf)
        ReadMovedFiles(*diskette.drive.root, shelfFolder / name);
    Save save;
    for (const auto& [letter, drive] : state_->drives) {
        if (!driveFolders.contains(std::string(1, letter))) continue;
        WriteGeometry(ini, std::string("drive.") + letter + ".", drive);
        SaveTree(*drive.root, folder / std::string(1, letter), std::string("attr.") + letter + ":",
                 save);
    }
    if (!state_->shelf.empty()) MakeFolder(shelfFolder);
    KeptNames shelved{shelfFolder, {}};
    for (const auto& [name, diskette] : state_->shelf) {
        const std::string d = "shelf." + name + ".";
        WriteGeometry(ini, d, diskette.drive);
        if (diskette.writeProtected) ini << d << "write-protected=yes\n";
        SaveTree(*diskette.drive.root, shelfFolder / name, d + "attr.", save);
        shelved.names.insert(name);
    }
    if (!state_->shelf.empty()) save.folders.push_back(std::move(shelved));
    // Sorted, so the file does not depend on the order of entries in the directories.
    std::sort(save.attributes.begin(), save.attributes.end());
    for (const auto& line : save.attributes) ini << line;
    ReplaceIfDifferent(folder / kDiskImage,
                       std::string_view(reinterpret_cast<const char*>(state_->disk.data()),
                                        state_->disk.size()));
    ReplaceIfDifferent(folder / kSettingsFile, ini.str());

    // Everything is written: now what the PC no longer has goes.
    std::vector<fs::path> gone;
    for (const KeptNames& kept : save.folders)
        for (const auto& entry : fs::directory_iterator(kept.folder))
            if (!kept.names.contains(entry.path().filename().string()))
                gone.push_back(entry.path());
    for (const auto& entry : fs::directory_iterator(folder))
        if ((IsDriveFolderName(entry.path().filename()) &&
             !driveFolders.contains(entry.path().filename().string())) ||
            (entry.path().filename() == kShelfFolder && state_->shelf.empty()))
            gone.push_back(entry.path());
    for (const fs::path& path : gone) RemoveHostEntry(path);
}

Pc Pc::LoadFolder(const fs::path& folder, std::vector<std::string>* warnings) {
    if (!fs::is_directory(folder)) throw std::runtime_error("no PC folder: " + folder.string());
    Pc pc;
    pc.state_->drives.clear();
    const std::vector<IniLine> lines = ReadIni(folder / kSettingsFile);
    std::string error;
    const auto apply = [&](const IniLine& line) {
        if (!pc.ApplySetting(line.key, line.value, error))
            throw std::runtime_error("pc.ini: " + line.key + "=" + line.value + ": " + error);
    };
    // Settings and geometry first, then the trees, then what refers to the files or
    // depends on them: attributes, labels and free space.
    const auto late = [](const IniLine& l) {
        return StartsWith(l.key, "attr.") || (StartsWith(l.key, "drive.") &&
               (l.key.ends_with(".free") || l.key.ends_with(".label")));
    };
    std::map<std::string, std::vector<IniLine>> shelfLines;  // by diskette, keys as A:'s
    for (const auto& line : lines) {
        if (StartsWith(line.key, "shelf.")) {
            const size_t dot = line.key.find('.', 6);
            const std::string name = line.key.substr(6, dot == std::string::npos ? 0 : dot - 6);
            if (!IsShelfName(name))
                throw std::runtime_error("pc.ini: " + line.key +
                                         ": shelf keys are shelf.NAME.FIELD with a shelf name");
            const std::string field = line.key.substr(dot + 1);
            shelfLines[name].push_back(
                {StartsWith(field, "attr.") ? "attr.A:" + field.substr(5)
                 : field == "write-protected" ? field
                                              : "drive.A." + field,
                 line.value});
        } else if (!late(line)) {
            apply(line);
        }
    }
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!IsDriveFolderName(entry.path().filename())) continue;
        if (!fs::is_directory(entry.symlink_status()))
            throw std::runtime_error("a drive's folder must be a folder, not a link or file: " +
                                     entry.path().string());
        const char letter = entry.path().filename().string()[0];
        if (!pc.HasDrive(letter))
            pc.AddDrive(letter, letter == 'A' ? DriveGeometry{1'457'664, 1, 512} : DriveGeometry{},
                        0);
        Drive& drive = *pc.state_->FindDrive(letter);
        LoadTree(*pc.state_, drive, *drive.root, entry.path());
    }
    // A diskette is in exactly when A/ is there.
    Settings& s = pc.state_->settings;
    const bool diskette = fs::is_directory(folder / "A");
    if (!diskette) {
        s.diskette = Diskette::None;
        s.disketteName.clear();
    } else if (s.diskette == Diskette::None) {
        s.diskette = Diskette::Present;
    }
    if (!pc.HasDrive('A')) pc.AddDrive('A', kDisketteGeometry, kDisketteGeometry.totalBytes);
    // The attributes of a file removed on the host (or of a diskette taken out), or of a
    // directory that is a file now, have nothing left to describe. shown is the key as
    // pc.ini has it.
    const auto applyLate = [&](const IniLine& line, const std::string& shown) {
        std::string path;
        if (StartsWith(line.key, "attr.") && Utf8ToCp437(line.key.substr(5), path)) {
            const std::optional<uint8_t> now =
                IsWholeDosPath(path) ? pc.HostAttributes(path) : std::nullopt;
            unsigned value = 0;
            std::from_chars(line.value.data(), line.value.data() + line.value.size(), value);
            const char* gone = !now ? " is gone"
                               : (value & kAttrDirectory) && !(*now & kAttrDirectory)
                                   ? " is no directory any more"
                                   : nullptr;
            if (gone) {
                if (warnings)
                    warnings->push_back("pc.ini: " + shown + gone + "; its attributes are dropped");
                return;
            }
        }
        apply(line);
    };
    for (const auto& line : lines)
        if (late(line)) applyLate(line, line.key.substr(5));
    LoadShelf(pc, folder, shelfLines, apply, applyLate, late, warnings);

    const fs::path image = folder / kDiskImage;
    std::error_code ec;
    if (fs::exists(fs::symlink_status(image, ec))) {
        const std::optional<uint64_t> size = RegularFileSize(image);
        if (!size) throw std::runtime_error("hd0.img is not a regular file");
        if (*size % kCylinderBytes != 0 || *size < kCylinderBytes * kHdCylinders)
            throw std::runtime_error(
                "hd0.img has " + std::to_string(*size) + " bytes; it must be whole cylinders of " +
                std::to_string(kCylinderBytes) + " bytes (16 heads x 63 sectors x 512), at least " +
                std::to_string(kHdCylinders) + " of them (" +
                std::to_string(kCylinderBytes * kHdCylinders) + " bytes)");
        const std::string bytes = ReadRegularFile(image, *size);
        pc.state_->disk.assign(bytes.begin(), bytes.end());
    }
    return pc;
}

}  // namespace sim
