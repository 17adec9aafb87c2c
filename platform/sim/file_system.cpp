// The drive trees: building the PC, path resolution with MS-DOS rules, free-space
// accounting in whole clusters, and the host-side access that bypasses the rules.
#include <algorithm>
#include <stdexcept>

#include "platform/sim/dos_names.h"
#include "platform/sim/sim_state.h"

namespace sim {

using namespace zw;

Pc::State::State() {
    screen.fill(0x0720);
    disk.assign(size_t{kHdHeads} * kHdSectors * kHdCylinders * kSectorSize, 0);
}

Pc::Pc() : state_(std::make_unique<State>()) {
    AddDrive('C', DriveGeometry{200'000'000, 64, 512}, 150'000'000);
    AddDrive('A', DriveGeometry{1'457'664, 1, 512}, 1'457'664);
    HostBeginRun();
}
Pc::~Pc() = default;
Pc::Pc(Pc&&) noexcept = default;
Pc& Pc::operator=(Pc&&) noexcept = default;

Settings& Pc::settings() { return state_->settings; }
const Settings& Pc::settings() const { return state_->settings; }

// --- tree bookkeeping -----------------------------------------------------------------------

Drive* Pc::State::FindDrive(char letter) {
    const auto it = drives.find(static_cast<char>(DosUpper(static_cast<uint8_t>(letter))));
    return it == drives.end() ? nullptr : &it->second;
}

Drive* Pc::State::UsableDrive(char letter, uint16_t& error) {
    letter = static_cast<char>(DosUpper(static_cast<uint8_t>(letter)));
    const bool cdrom = settings.cdromCount != 0 && letter >= settings.cdromFirst &&
                       letter < settings.cdromFirst + settings.cdromCount;
    if (cdrom || (letter == 'A' && settings.diskette == Diskette::None)) {
        error = kErrNotReady;  // the drive is there, the medium is not
        return nullptr;
    }
    Drive* drive = FindDrive(letter);
    if (!drive) error = kErrInvalidDrive;
    return drive;
}

void Pc::State::Register(const std::shared_ptr<Node>& directory) {
    directory->id = nextDirectoryId++;
    directories[directory->id] = directory;
}

void Pc::State::Unregister(Node& node) {
    node.attached = false;
    if (!node.IsDirectory()) return;
    directories.erase(node.id);
    for (auto& child : node.children)
        if (child) Unregister(*child);
}

std::shared_ptr<Node> Pc::State::NewDirectory(const std::string& name, uint8_t attributes) {
    auto node = std::make_shared<Node>();
    node->name = name;
    node->attributes = static_cast<uint8_t>(attributes | kAttrDirectory);
    Register(node);
    return node;
}

uint32_t Pc::State::ClustersOf(const Drive& drive, const Node& node) const {
    if (!node.IsDirectory()) return drive.ClustersFor(node.data.size());
    uint32_t clusters = 1;  // a subdirectory holds one cluster of entries
    for (const auto& child : node.children)
        if (child) clusters += ClustersOf(drive, *child);
    return clusters;
}

bool Pc::State::DirectoryFull(const Drive& drive, const Node& directory) const {
    if (&directory != drive.root.get()) return false;
    size_t used = drive.label.empty() ? 0 : 1;
    for (const auto& child : directory.children) used += child != nullptr;
    return used >= (drive.letter == 'A' ? kDisketteRootEntries : kRootEntries);
}

void Pc::State::Attach(Drive& drive, Node& parent, std::shared_ptr<Node> child) {
    drive.treeClusters += ClustersOf(drive, *child);
    child->attached = true;
    for (auto& slot : parent.children) {
        if (!slot) {
            slot = std::move(child);
            return;
        }
    }
    parent.children.push_back(std::move(child));
}

void Pc::State::Detach(Drive& drive, Node& parent, const std::shared_ptr<Node>& child) {
    const uint32_t clusters = ClustersOf(drive, *child);
    drive.treeClusters -= std::min(clusters, drive.treeClusters);
    for (auto& slot : parent.children)
        if (slot == child) slot.reset();
    while (!parent.children.empty() && !parent.children.back()) parent.children.pop_back();
}

void Pc::State::Resize(Drive& drive, Node& file, size_t size) {
    if (file.attached) {
        drive.treeClusters -= drive.ClustersFor(file.data.size());
        drive.treeClusters += drive.ClustersFor(size);
    }
    file.data.Resize(size);
}

namespace {

void SortEntries(Node& directory) {
    auto& slots = directory.children;
    slots.erase(std::remove(slots.begin(), slots.end(), nullptr), slots.end());
    std::sort(slots.begin(), slots.end(),
              [](const auto& a, const auto& b) { return a->name < b->name; });
    for (auto& child : slots)
        if (child->IsDirectory()) SortEntries(*child);
}

}  // namespace

void Pc::State::SortDirectories() {
    for (auto& [letter, drive] : drives) SortEntries(*drive.root);
}

// --- paths ---------------------------------------------------------------------------------

bool ParsePath(const Pc::State& state, std::string_view path, ParsedPath& out,
               uint16_t& error) {
    error = kErrPathNotFound;
    out = ParsedPath{};
    if (path.size() >= 2 && path[1] == ':') {
        out.drive = static_cast<char>(DosUpper(static_cast<uint8_t>(path[0])));
        if (out.drive < 'A' || out.drive > 'Z') return false;
        path.remove_prefix(2);
    } else {
        out.drive = static_cast<char>('A' + state.currentDrive);
    }
    // MS-DOS refuses a path that is only a drive (or nothing) as a null file name.
    if (path.empty()) {
        error = kErrFileNotFound;
        return false;
    }
    const auto isSeparator = [](char c) { return c == '\\' || c == '/'; };
    // Two separators at the start name a network server, which this PC has none of.
    if (path.size() >= 2 && isSeparator(path[0]) && isSeparator(path[1])) return false;
    if (isSeparator(path[0])) {
        path.remove_prefix(1);
    } else if (const auto it = state.drives.find(out.drive); it != state.drives.end()) {
        out.directories = it->second.cwd;
    }
    // A separator after the last name leaves an empty name that MS-DOS's path walk
    // refuses ("C:\\DOS\\" is error 3); separators in a row count as one.
    if (!path.empty() && isSeparator(path.back())) return false;
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        size_t end = 0;
        while (end < path.size() && !isSeparator(path[end])) ++end;
        if (end > 0) parts.push_back(path.substr(0, end));
        path.remove_prefix(end < path.size() ? end + 1 : end);
    }
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string_view part = parts[i];
        const bool last = i + 1 == parts.size();
        if (part == ".") continue;
        if (part == "..") {
            if (out.directories.empty()) return false;
            out.directories.pop_back();
            continue;
        }
        if (last) {
            out.last.reserve(part.size());
            for (char c : part) out.last += static_cast<char>(DosUpper(static_cast<uint8_t>(c)));
            break;
        }
        const auto name = CanonicalName(part);
        if (!name) return false;
        out.directories.push_back(*name);
    }
    return true;
}

std::shared_ptr<Node> FindChild(const Node& directory, std::string_view name) {
    for (const auto& child : directory.children)
        if (child && child->name == name) return child;
    return nullptr;
}

std::shared_ptr<Node> WalkDirectories(Drive& drive, const std::vector<std::string>& names) {
    std::shared_ptr<Node> at = drive.root;
    for (const auto& name : names) {
        at = FindChild(*at, name);
        if (!at || !at->IsDirectory()) return nullptr;
    }
    return at;
}

bool Locate(Pc::State& state, std::string_view path, Place& out, uint16_t& error,
            uint16_t lastNameError) {
    out = Place{};
    if (!ParsePath(state, path, out.path, error)) {
        if (error == kErrFileNotFound) error = lastNameError;  // a null name
        return false;
    }
    out.drive = state.UsableDrive(out.path.drive, error);
    if (!out.drive) {
        // MS-DOS's path translation reports a drive that does not exist as a bad path.
        if (error == kErrInvalidDrive) error = kErrPathNotFound;
        return false;
    }
    out.parent = WalkDirectories(*out.drive, out.path.directories);
    if (!out.parent) {
        error = kErrPathNotFound;
        return false;
    }
    if (out.path.last.empty()) return true;
    const auto name = CanonicalName(out.path.last);
    if (!name) {
        error = lastNameError;
        return false;
    }
    out.name = *name;
    out.existing = FindChild(*out.parent, out.name);
    return true;
}

std::string DeviceName(const Pc::State& state, std::string_view canonicalName) {
    const std::string_view base = canonicalName.substr(0, canonicalName.find('.'));
    for (const char* device : {"NUL", "CON", "PRN", "AUX", "CLOCK$", "COM1", "COM2", "COM3",
                               "COM4", "LPT1", "LPT2", "LPT3"})
        if (base == device) return std::string(base);
    if (base == "SMARTAAR" && state.settings.smartdrv == Smartdrv::Device)
        return std::string(base);
    return {};
}

std::shared_ptr<Node> HostFind(const Pc::State& state, std::string_view dosPath,
                               Drive** driveOut) {
    auto& mutableState = const_cast<Pc::State&>(state);
    if (dosPath.size() < 2 || dosPath[1] != ':') return nullptr;
    Drive* drive = mutableState.FindDrive(dosPath[0]);
    if (!drive) return nullptr;
    if (driveOut) *driveOut = drive;
    std::shared_ptr<Node> at = drive->root;
    size_t i = 2;
    while (i < dosPath.size()) {
        if (dosPath[i] == '\\') {
            ++i;
            continue;
        }
        size_t end = dosPath.find('\\', i);
        if (end == std::string_view::npos) end = dosPath.size();
        const auto name = CanonicalName(dosPath.substr(i, end - i));
        if (!name || !at->IsDirectory()) return nullptr;
        at = FindChild(*at, *name);
        if (!at) return nullptr;
        i = end;
    }
    return at;
}

// --- host-side access ------------------------------------------------------------------------

namespace {

// Splits a host-side DOS path into its parent and canonical last name; throws on nonsense,
// since host calls come from tests and tools that must name real places.
std::pair<std::string, std::string> SplitHostPath(std::string_view dosPath) {
    const size_t slash = dosPath.find_last_of('\\');
    if (dosPath.size() < 3 || dosPath[1] != ':' || slash == std::string_view::npos)
        throw std::invalid_argument("not a full DOS path: " + std::string(dosPath));
    const auto name = CanonicalName(dosPath.substr(slash + 1));
    if (!name) throw std::invalid_argument("not an 8.3 name: " + std::string(dosPath));
    return {std::string(dosPath.substr(0, slash == 2 ? 3 : slash)), *name};
}

}  // namespace

void Pc::AddDrive(char letter, DriveGeometry geometry, uint32_t freeBytes) {
    letter = static_cast<char>(DosUpper(static_cast<uint8_t>(letter)));
    Drive drive;
    drive.letter = letter;
    drive.geometry = geometry;
    drive.root = state_->NewDirectory("", kAttrDirectory);
    state_->drives[letter] = std::move(drive);
    SetFreeBytes(letter, freeBytes);
}

bool Pc::HasDrive(char letter) const { return state_->FindDrive(letter) != nullptr; }

void Pc::SetFreeBytes(char letter, uint32_t freeBytes) {
    Drive* drive = state_->FindDrive(letter);
    if (!drive) throw std::invalid_argument("no such drive");
    const uint32_t wanted = drive->ClustersFor(freeBytes);  // whole clusters, rounded up
    if (uint64_t{drive->treeClusters} + wanted > drive->TotalClusters())
        drive->geometry.totalBytes = (drive->treeClusters + wanted) * drive->ClusterBytes();
    drive->otherClusters = drive->TotalClusters() - drive->treeClusters - wanted;
}

std::optional<DriveGeometry> Pc::HostGeometry(char letter) const {
    const Drive* drive = state_->FindDrive(letter);
    if (!drive) return std::nullopt;
    return drive->geometry;
}

uint32_t Pc::FreeBytes(char letter) const {
    const Drive* drive = state_->FindDrive(letter);
    return drive ? drive->FreeClusters() * drive->ClusterBytes() : 0;
}

void Pc::HostMkdir(std::string_view dosPath) {
    if (dosPath.size() <= 3) return;  // a root
    if (dosPath.back() == '\\') dosPath.remove_suffix(1);
    const auto [parentPath, name] = SplitHostPath(dosPath);
    HostMkdir(parentPath);
    Drive* drive = nullptr;
    const auto parent = HostFind(*state_, parentPath, &drive);
    if (!parent || !parent->IsDirectory())
        throw std::invalid_argument("not a directory: " + parentPath);
    if (const auto existing = FindChild(*parent, name)) {
        if (!existing->IsDirectory()) throw std::invalid_argument("a file is in the way");
        return;
    }
    state_->Attach(*drive, *parent, state_->NewDirectory(name, kAttrDirectory));
}

void Pc::HostWriteFile(std::string_view dosPath, std::string_view bytes, uint8_t attributes) {
    const auto [parentPath, name] = SplitHostPath(dosPath);
    HostMkdir(parentPath);
    Drive* drive = nullptr;
    const auto parent = HostFind(*state_, parentPath, &drive);
    auto node = FindChild(*parent, name);
    if (node && node->IsDirectory()) throw std::invalid_argument("a directory is in the way");
    if (!node) {
        node = std::make_shared<Node>();
        node->name = name;
        state_->Attach(*drive, *parent, node);
    }
    drive->treeClusters -= drive->ClustersFor(node->data.size());
    drive->treeClusters += drive->ClustersFor(bytes.size());
    node->data.Assign(bytes);
    node->recordedSize = static_cast<uint32_t>(bytes.size());
    node->attributes = attributes;
}

std::optional<std::string> Pc::HostReadFile(std::string_view dosPath) const {
    const auto node = HostFind(*state_, dosPath);
    if (!node || node->IsDirectory()) return std::nullopt;
    return node->data.bytes();
}

std::optional<uint8_t> Pc::HostAttributes(std::string_view dosPath) const {
    const auto node = HostFind(*state_, dosPath);
    if (!node) return std::nullopt;
    return node->attributes;
}

void Pc::HostSetAttributes(std::string_view dosPath, uint8_t attributes) {
    const auto node = HostFind(*state_, dosPath);
    if (!node) throw std::invalid_argument("missing: " + std::string(dosPath));
    node->attributes = static_cast<uint8_t>((attributes & ~kAttrDirectory) |
                                            (node->attributes & kAttrDirectory));
}

void Pc::HostRemove(std::string_view dosPath) {
    if (dosPath.size() <= 3) return;
    const auto [parentPath, name] = SplitHostPath(dosPath);
    Drive* drive = nullptr;
    const auto parent = HostFind(*state_, parentPath, &drive);
    if (!parent) return;
    const auto node = FindChild(*parent, name);
    if (!node) return;
    state_->Detach(*drive, *parent, node);
    state_->Unregister(*node);
}

std::vector<Entry> Pc::HostList(std::string_view dosDirectory) const {
    std::vector<Entry> entries;
    const auto node = HostFind(*state_, dosDirectory);
    if (!node || !node->IsDirectory()) return entries;
    for (const auto& child : node->children)
        if (child)
            entries.push_back({child->name, child->attributes,
                               static_cast<uint32_t>(child->data.size())});
    return entries;
}

void Pc::HostSetVolumeLabel(char drive, std::string_view label) {
    Drive* d = state_->FindDrive(drive);
    if (!d) throw std::invalid_argument("no such drive");
    d->label.clear();
    for (char c : label.substr(0, 11)) d->label += static_cast<char>(DosUpper(static_cast<uint8_t>(c)));
    // Blanks at the end are the entry's padding, not part of the label (and the settings
    // file could not keep them).
    d->label.erase(d->label.find_last_not_of(' ') + 1);
}

std::string Pc::HostVolumeLabel(char drive) const {
    const Drive* d = state_->FindDrive(drive);
    return d ? d->label : "";
}

bool Pc::HostSetCurrentDirectory(std::string_view dosPath) {
    if (dosPath.size() > 3 && dosPath.back() == '\\') dosPath.remove_suffix(1);  // "C:\\DOS\\"
    ParsedPath path;
    uint16_t error = 0;
    if (dosPath.size() < 2 || dosPath[1] != ':' || !ParsePath(*state_, dosPath, path, error))
        return false;
    Drive* drive = state_->UsableDrive(path.drive, error);
    if (!drive) return false;
    if (!path.last.empty()) {
        const auto name = CanonicalName(path.last);
        if (!name) return false;
        path.directories.push_back(*name);
    }
    if (!WalkDirectories(*drive, path.directories)) return false;
    drive->cwd = path.directories;
    state_->currentDrive = static_cast<uint8_t>(path.drive - 'A');
    return true;
}

void Pc::HostBeginRun() {
    // The last program's end closed its files (after a power cut there is nothing left to
    // record).
    for (Handle& handle : state_->handles)
        if (handle.used) state_->Commit(handle);
    state_->powerOff = false;
    state_->handles = {};
    for (unsigned h = 0; h < kFirstUserHandle; ++h) {
        state_->handles[h].used = true;
        state_->handles[h].device = h == 3 ? "AUX" : h == 4 ? "PRN" : "CON";
        state_->handles[h].mode = kOpenReadWrite;
    }
    state_->memory.clear();
    state_->unbreakableDepth = 0;  // the program end put the break handler back
}

}  // namespace sim
