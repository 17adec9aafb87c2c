// Find first / find next (int 21h/4Eh, 4Fh) with the MS-DOS attribute-mask rules. The
// search in progress lives in the Dta's reserved bytes, as MS-DOS keeps it there: drive,
// 11-byte pattern, mask, number of the next entry and which directory.
#include <cstring>

#include "platform/sim/dos_names.h"
#include "platform/sim/sim_state.h"

namespace sim {

using namespace zw;

namespace {

constexpr uint8_t kAttrDevice = 0x40;

struct SearchState {
    char drive;
    FcbName pattern;
    uint8_t mask;
    uint32_t next;  // a directory may hold more than 65535 entries
    uint32_t directory;
};

// The number of a search that found a device and has nothing more to give.
constexpr uint32_t kSearchDone = 0xFFFFFFFF;

void SaveSearch(const SearchState& s, Dta& dta) {
    std::memset(dta.reserved, 0, sizeof dta.reserved);
    dta.reserved[0] = static_cast<uint8_t>(s.drive - 'A' + 1);
    std::memcpy(dta.reserved + 1, s.pattern.data(), 11);
    dta.reserved[12] = s.mask;
    std::memcpy(dta.reserved + 13, &s.next, 4);
    std::memcpy(dta.reserved + 17, &s.directory, 4);
}

SearchState LoadSearch(const Dta& dta) {
    SearchState s{};
    s.drive = static_cast<char>('A' + dta.reserved[0] - 1);
    std::memcpy(s.pattern.data(), dta.reserved + 1, 11);
    s.mask = dta.reserved[12];
    std::memcpy(&s.next, dta.reserved + 13, 4);
    std::memcpy(&s.directory, dta.reserved + 17, 4);
    return s;
}

// Normal and read-only/archive files always; hidden, system and directories only when the
// mask has their bit; the volume label only when the mask has 08h, and alone when the mask
// is exactly 08h.
bool MaskAdmits(uint8_t mask, uint8_t attributes) {
    if (attributes & kAttrVolumeLabel) return mask & kAttrVolumeLabel;
    if (mask == kAttrVolumeLabel) return false;
    return (attributes & (kAttrHidden | kAttrSystem | kAttrDirectory) & ~mask) == 0;
}

void Fill(Dta& dta, std::string_view name, uint8_t attributes, uint32_t size) {
    dta.attribute = attributes;
    dta.time = kFileTime;
    dta.date = kFileDate;
    dta.size = size;
    std::memset(dta.name, 0, sizeof dta.name);
    std::memcpy(dta.name, name.data(), std::min<size_t>(name.size(), 12));
}

FcbName DotName(std::string_view dots) {
    FcbName name;
    name.fill(' ');
    std::memcpy(name.data(), dots.data(), dots.size());
    return name;
}

// Walks the entries of the search from s.next on; fills the Dta with the first that
// matches. Entry numbers: in a subdirectory 0 is ".", 1 is "..", then the slots; in the
// root 0 is the volume label, then the slots.
DosResult Continue(Pc::State& state, SearchState s, Dta& dta) {
    const auto it = state.directories.find(s.directory);
    const std::shared_ptr<Node> directory =
        it == state.directories.end() ? nullptr : it->second.lock();
    Drive* drive = state.FindDrive(s.drive);
    if (!directory || !drive) return DosResult::Failure(kErrNoMoreFiles);
    const bool root = directory == drive->root;
    const size_t fixed = root ? 1 : 2;
    for (size_t index = s.next; index < fixed + directory->children.size(); ++index) {
        FcbName fcb;
        std::string name;
        uint8_t attributes = 0;
        uint32_t size = 0;
        if (index < fixed) {
            if (root) {
                if (drive->label.empty()) continue;
                name = drive->label;
                name.resize(11, ' ');
                std::memcpy(fcb.data(), name.data(), 11);
                name = FromFcbName(fcb);
                attributes = kAttrVolumeLabel | kAttrArchive;
            } else {
                name = index == 0 ? "." : "..";
                fcb = DotName(name);
                attributes = kAttrDirectory;
            }
        } else {
            const auto& child = directory->children[index - fixed];
            if (!child) continue;
            const auto parsed = ToFcbName(child->name, false);
            if (!parsed) continue;
            fcb = *parsed;
            name = child->name;
            attributes = child->attributes;
            size = child->IsDirectory() ? 0 : child->recordedSize;  // the entry's size
        }
        if (!MaskAdmits(s.mask, attributes) || !FcbMatches(s.pattern, fcb)) continue;
        s.next = static_cast<uint32_t>(index + 1);
        SaveSearch(s, dta);
        Fill(dta, name, attributes, size);
        return DosResult::Success();
    }
    s.next = static_cast<uint32_t>(fixed + directory->children.size());
    SaveSearch(s, dta);
    return DosResult::Failure(kErrNoMoreFiles);
}

}  // namespace

DosResult Pc::FindFirst(const char* pattern, uint8_t attributeMask, Dta& dta) {
    return state_->Call(Service::FindFirst, [&] {
        // MS-DOS turns every path its translation refuses into error 3, a missing drive too.
        ParsedPath path;
        uint16_t error = 0;
        if (!ParsePath(*state_, pattern, path, error)) return DosResult::Failure(kErrPathNotFound);
        Drive* drive = state_->UsableDrive(path.drive, error);
        if (!drive)
            return DosResult::Failure(error == kErrInvalidDrive ? uint16_t{kErrPathNotFound} : error);
        const auto directory = WalkDirectories(*drive, path.directories);
        if (!directory || path.last.empty()) return DosResult::Failure(kErrPathNotFound);
        const auto fcb = ToFcbName(path.last, true);
        if (!fcb) return DosResult::Failure(kErrPathNotFound);
        // A character device's name without wildcards is found, with attribute 40h.
        if (const std::string device = DeviceName(*state_, FromFcbName(*fcb));
            !device.empty() && path.last.find_first_of("*?") == std::string::npos) {
            SaveSearch({path.drive, *fcb, attributeMask, kSearchDone, 0}, dta);
            Fill(dta, device, kAttrDevice, 0);
            return DosResult::Success();
        }
        return Continue(*state_, {path.drive, *fcb, attributeMask, 0, directory->id}, dta);
    });
}

DosResult Pc::FindNext(Dta& dta) {
    return state_->Call(Service::FindNext, [&] { return Continue(*state_, LoadSearch(dta), dta); });
}

}  // namespace sim
