// A PC kept in a host folder: one folder per drive with real files under Unicode names,
// pc.ini with the settings, drives and every attribute byte that is not the plain one, and
// hd0.img. The format is written down in FOLDER-FORMAT.md.
//
// A save writes only what changed, and all of it or nothing: the new files go into a save
// folder first, then a journal of the steps that put them in place is renamed into place, and
// only then are they carried out. A save that fails or is killed before that rename leaves
// the old PC; one cut short after it is finished at the next load.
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

struct IniLine {
    std::string key, value;
};

// --- the save's journal -----------------------------------------------------------------------

// A save first writes every new file whole into the save folder (no file of the PC changes),
// then the journal: the steps that turn the old folder into the new one. Renaming the journal
// into place is the one moment the save takes effect. Its steps are then carried out and the
// save folder removed. A save cut short before that rename is undone at the next load (the
// save folder goes), one cut short after it is finished there: the journal is carried out
// again from its start, each step done only where it is not done yet.
constexpr const char* kSaveFolder = ".pcsim-save";
constexpr const char* kJournal = "journal";
constexpr const char* kJournalNew = "journal.new";

struct Step {
    enum class Kind { Folder, Move, Remove };
    Kind kind = Kind::Folder;
    std::string staged;  // Move: the new file's name in the save folder
    std::string target;  // relative to the PC folder, "C/SYSTEME/BOOT-DOS.───"
};

// One step a line, its fields split by tabs (no MS-DOS name holds a byte below 21h).
std::string JournalText(const std::vector<Step>& steps) {
    std::string text;
    for (const Step& step : steps) {
        switch (step.kind) {
            case Step::Kind::Folder: text += "folder\t" + step.target + "\n"; break;
            case Step::Kind::Move: text += "move\t" + step.staged + "\t" + step.target + "\n"; break;
            case Step::Kind::Remove: text += "remove\t" + step.target + "\n"; break;
        }
    }
    return text;
}

std::vector<Step> ParseJournal(const std::string& text, const fs::path& journal) {
    std::vector<Step> steps;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> fields;
        for (size_t at = 0;;) {
            const size_t tab = line.find('\t', at);
            fields.push_back(line.substr(at, tab == std::string::npos ? std::string::npos : tab - at));
            if (tab == std::string::npos) break;
            at = tab + 1;
        }
        Step step;
        if (fields.size() == 2 && fields[0] == "folder") {
            step = {Step::Kind::Folder, "", fields[1]};
        } else if (fields.size() == 3 && fields[0] == "move") {
            step = {Step::Kind::Move, fields[1], fields[2]};
        } else if (fields.size() == 2 && fields[0] == "remove") {
            step = {Step::Kind::Remove, "", fields[1]};
        } else {
            throw std::runtime_error(journal.string() + ": not a step of a save: " + line);
        }
        if (step.target.empty() || fs::path(step.target).is_absolute() ||
            step.target.find("..") != std::string::npos)
            throw std::runtime_error(journal.string() + ": a step outside the PC folder: " + line);
        steps.push_back(std::move(step));
    }
    return steps;
}

// Each step looks whether it is done already, so the journal can be carried out again after
// it was cut short anywhere.
void CarryOut(const fs::path& folder, const Step& step) {
    const fs::path target = folder / fs::path(step.target);
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(target, ec);
    switch (step.kind) {
        case Step::Kind::Folder:
            if (fs::is_directory(status)) return;
            if (fs::exists(status)) RemoveHostEntry(target);  // what the PC made a directory
            MakeHostFolder(target);
            return;
        case Step::Kind::Move: {
            const fs::path staged = folder / kSaveFolder / step.staged;
            if (!fs::exists(fs::symlink_status(staged, ec))) return;  // moved before
            if (fs::is_directory(status)) RemoveHostEntry(target);    // a directory made a file
            RenameHostEntry(staged, target);
            return;
        }
        case Step::Kind::Remove:
            if (fs::exists(status)) RemoveHostEntry(target);
            return;
    }
}

// Finishes a save that was cut short after its journal was in place, or undoes one cut short
// before; nothing to do after a whole save.
void FinishSave(const fs::path& folder) {
    const fs::path save = folder / kSaveFolder;
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(save, ec))) return;
    const fs::path journal = save / kJournal;
    if (fs::is_directory(fs::symlink_status(save, ec)) && fs::exists(fs::symlink_status(journal, ec)))
        for (const Step& step : ParseJournal(ReadRegularFile(journal), journal))
            CarryOut(folder, step);
    RemoveHostEntry(save);
}

// --- saving ------------------------------------------------------------------------------------

struct Save {
    fs::path folder;                      // the PC folder
    std::vector<Step> steps;              // folders and moves in tree order
    std::vector<Step> removals;           // what the PC no longer has, after them
    std::vector<std::pair<FileData*, fs::path>> written;  // marked saved at the end
    std::vector<IniLine> attributes;      // attr. lines
    unsigned staged = 0;

    std::string Relative(const fs::path& path) const {
        return path.lexically_relative(folder).generic_string();
    }
    // The new bytes for path go into the save folder now, into place when the journal runs.
    void Stage(const fs::path& path, std::string_view bytes) {
        const fs::path save = folder / kSaveFolder;
        if (staged == 0) MakeHostFolder(save);
        const std::string name = std::to_string(staged++);
        WriteNewFile(save / name, bytes);
        steps.push_back({Step::Kind::Move, name, Relative(path)});
    }
    // A folder the new PC has: made if it is not one; what it holds that the PC does not
    // keep goes at the end.
    void Folder(const fs::path& path, const std::set<std::string>& kept) {
        std::error_code ec;
        if (!fs::is_directory(fs::symlink_status(path, ec))) {
            steps.push_back({Step::Kind::Folder, "", Relative(path)});
            return;
        }
        for (const auto& entry : fs::directory_iterator(path))
            if (!kept.contains(entry.path().filename().string()))
                removals.push_back({Step::Kind::Remove, "", Relative(entry.path())});
    }
};

// attrPrefix starts every attribute key of the tree: "attr.C:", "shelf.RESCUE.attr.".
void SaveTree(const Node& directory, const fs::path& hostDirectory, const std::string& attrPrefix,
              Save& save) {
    std::set<std::string> kept;
    for (const auto& child : directory.children)
        if (child) kept.insert(Cp437ToUtf8(child->name));
    save.Folder(hostDirectory, kept);
    for (const auto& child : directory.children) {
        if (!child) continue;
        const std::string childKey = attrPrefix + "\\" + child->name;
        const fs::path childHost = hostDirectory / fs::path(Cp437ToUtf8(child->name));
        if (child->attributes != PlainAttributes(*child))
            save.attributes.push_back({Cp437ToUtf8(childKey), std::to_string(child->attributes)});
        if (child->IsDirectory()) {
            SaveTree(*child, childHost, childKey, save);
        } else if (!child->data.SavedAt(childHost)) {
            save.Stage(childHost, child->data.bytes());
            save.written.emplace_back(&child->data, childHost);
        }
    }
}

void WriteGeometry(std::vector<IniLine>& ini, const std::string& prefix, const Drive& drive) {
    ini.push_back({prefix + "size", std::to_string(drive.geometry.totalBytes)});
    ini.push_back({prefix + "cluster", std::to_string(drive.geometry.sectorsPerCluster)});
    ini.push_back({prefix + "sector-size", std::to_string(drive.geometry.bytesPerSector)});
    ini.push_back({prefix + "free", std::to_string(drive.FreeClusters() * drive.ClusterBytes())});
    if (!drive.label.empty()) ini.push_back({prefix + "label", Cp437ToUtf8(drive.label)});
}

// The settings file's text: its lines with the comments the loaded file had kept in place,
// those before a key that is gone at the end.
std::string IniText(const std::vector<IniLine>& lines, const IniComments& comments) {
    std::string text;
    const auto put = [&](const std::vector<std::string>& block) {
        for (const std::string& line : block) text += line + "\n";
    };
    if (comments.loaded) put(comments.head);
    else text += "# The simulated PC's settings (platform/sim/FOLDER-FORMAT.md)\n";
    std::set<std::string> written;
    for (const IniLine& line : lines) {
        for (const auto& [key, block] : comments.before)
            if (key == line.key) put(block);
        written.insert(line.key);
        text += line.key + "=" + line.value + "\n";
    }
    for (const auto& [key, block] : comments.before)
        if (!written.contains(key)) put(block);
    put(comments.tail);
    return text;
}

bool HoldsBytes(const fs::path& path, std::string_view bytes) {
    return RegularFileSize(path) == bytes.size() && ReadRegularFile(path) == bytes;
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

// The lines of a text, ended by CR LF, LF or CR alone (an editor of old Macs writes CR).
std::vector<std::string> TextLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            line += c;
            continue;
        }
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        lines.push_back(std::move(line));
        line.clear();
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

// The key lines of pc.ini, and its comment and blank lines for the next save.
std::vector<IniLine> ReadIni(const fs::path& path, IniComments& comments) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(path, ec)))
        throw std::runtime_error("no pc.ini, which every PC folder has");
    const std::string text = ReadRegularFile(path);
    if (text.starts_with("\xEF\xBB\xBF"))
        throw std::runtime_error(
            "pc.ini starts with a byte-order mark (EF BB BF); save it as UTF-8 without one");
    std::vector<IniLine> lines;
    std::vector<std::string> block;
    comments = IniComments{};
    comments.loaded = true;
    for (const std::string& line : TextLines(text)) {
        if (line.empty() || line[0] == '#') {
            block.push_back(line);
            continue;
        }
        const size_t eq = line.find('=');
        if (eq == std::string::npos) throw std::runtime_error("pc.ini: no '=' in: " + line);
        lines.push_back({line.substr(0, eq), line.substr(eq + 1)});
        if (lines.size() == 1) comments.head = std::move(block);
        else if (!block.empty()) comments.before.emplace_back(lines.back().key, std::move(block));
        block.clear();
    }
    if (lines.empty()) comments.head = std::move(block);
    else comments.tail = std::move(block);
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
    FinishSave(folder);  // an earlier save cut short is finished or undone first
    Save save;
    save.folder = folder;
    std::vector<IniLine> ini;
    for (const auto& [key, value] : MachineSettingLines(state_->settings)) ini.push_back({key, value});
    std::set<std::string> driveFolders;
    try {
        for (const auto& [letter, drive] : state_->drives) {
            if (letter == 'A' && state_->settings.diskette == Diskette::None) continue;
            driveFolders.insert(std::string(1, letter));
            WriteGeometry(ini, std::string("drive.") + letter + ".", drive);
            SaveTree(*drive.root, folder / std::string(1, letter),
                     std::string("attr.") + letter + ":", save);
        }
        const fs::path shelfFolder = folder / kShelfFolder;
        if (!state_->shelf.empty()) {
            std::set<std::string> names;
            for (const auto& [name, diskette] : state_->shelf) names.insert(name);
            save.Folder(shelfFolder, names);
        }
        for (const auto& [name, diskette] : state_->shelf) {
            const std::string d = "shelf." + name + ".";
            WriteGeometry(ini, d, diskette.drive);
            if (diskette.writeProtected) ini.push_back({d + "write-protected", "yes"});
            SaveTree(*diskette.drive.root, shelfFolder / name, d + "attr.", save);
        }
        // Sorted, so the file does not depend on the order of entries in the directories.
        std::sort(save.attributes.begin(), save.attributes.end(),
                  [](const IniLine& a, const IniLine& b) { return a.key < b.key; });
        ini.insert(ini.end(), save.attributes.begin(), save.attributes.end());
        const std::string_view image(reinterpret_cast<const char*>(state_->disk.data()),
                                     state_->disk.size());
        if (!HoldsBytes(folder / kDiskImage, image)) save.Stage(folder / kDiskImage, image);
        const std::string settings = IniText(ini, state_->iniComments);
        if (!HoldsBytes(folder / kSettingsFile, settings))
            save.Stage(folder / kSettingsFile, settings);
        for (const auto& entry : fs::directory_iterator(folder))
            if ((IsDriveFolderName(entry.path().filename()) &&
                 !driveFolders.contains(entry.path().filename().string())) ||
                (entry.path().filename() == kShelfFolder && state_->shelf.empty()))
                save.removals.push_back({Step::Kind::Remove, "", save.Relative(entry.path())});
        save.steps.insert(save.steps.end(), save.removals.begin(), save.removals.end());
        if (save.steps.empty()) return;  // the folder holds this PC already
        const fs::path saveFolder = folder / kSaveFolder;
        if (save.staged == 0) MakeHostFolder(saveFolder);
        WriteNewFile(saveFolder / kJournalNew, JournalText(save.steps));
        RenameHostEntry(saveFolder / kJournalNew, saveFolder / kJournal);  // the save takes effect
    } catch (...) {
        // Nothing of the PC was touched yet: the new files go, the old PC stays.
        std::error_code ec;
        if (save.staged != 0 || fs::exists(folder / kSaveFolder, ec)) {
            try {
                RemoveHostEntry(folder / kSaveFolder);
            } catch (...) {
                // left for the next load, which removes it
            }
        }
        throw;
    }
    for (const Step& step : save.steps) CarryOut(folder, step);
    RemoveHostEntry(folder / kSaveFolder);
    for (const auto& [data, path] : save.written) data->MarkSaved(path);
}

Pc Pc::LoadFolder(const fs::path& folder, std::vector<std::string>* warnings) {
    if (!fs::is_directory(folder)) throw std::runtime_error("no PC folder: " + folder.string());
    FinishSave(folder);
    Pc pc;
    pc.state_->drives.clear();
    const std::vector<IniLine> lines = ReadIni(folder / kSettingsFile, pc.state_->iniComments);
    // Every save gives each drive its size, and a drive has no size by default: a pc.ini
    // without it was not written for this folder (or not read as it was meant), and a save
    // would keep the drive with 0 bytes.
    {
        std::set<char> drives, sized;
        for (const auto& entry : fs::directory_iterator(folder))
            if (IsDriveFolderName(entry.path().filename()))
                drives.insert(entry.path().filename().string()[0]);
        for (const IniLine& line : lines)
            if (StartsWith(line.key, "drive.") && line.key.size() > 7 && line.key[7] == '.') {
                const char letter = static_cast<char>(DosUpper(static_cast<uint8_t>(line.key[6])));
                drives.insert(letter);
                if (line.key.substr(8) == "size") sized.insert(letter);
            }
        for (const char letter : drives)
            if (letter != 'A' && !sized.contains(letter))
                throw std::runtime_error(std::string("pc.ini has no drive.") + letter +
                                         ".size, which every PC's pc.ini gives for each drive");
    }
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
