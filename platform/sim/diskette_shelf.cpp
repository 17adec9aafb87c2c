// Diskettes in and out of drive A:: the shelf of those out of the drive, each under a name,
// and the key script's swaps, taken when the program next looks at the keyboard.
#include <set>
#include <stdexcept>

#include "platform/sim/sim_state.h"

namespace sim {

bool IsShelfName(std::string_view name) {
    if (name.empty() || name.size() > 8) return false;
    for (char c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'))
            return false;
    return true;
}

namespace {

// The name a diskette goes out under when none is given.
std::string OutName(const std::string& cameInAs, const std::set<std::string>& taken) {
    if (!cameInAs.empty() && !taken.contains(cameInAs)) return cameInAs;
    for (unsigned n = 1;; ++n) {
        std::string name = "DISK" + std::to_string(n);
        if (!taken.contains(name)) return name;
    }
}

std::set<std::string> Names(const std::map<std::string, ShelvedDiskette>& shelf) {
    std::set<std::string> names;
    for (const auto& [name, diskette] : shelf) names.insert(name);
    return names;
}

std::string NotOnShelf(std::string_view name, const std::set<std::string>& shelf) {
    std::string known;
    for (const auto& shelved : shelf) known += " " + shelved;
    return "DISK-IN:" + std::string(name) + ": no diskette of that name on the shelf (it holds" +
           (known.empty() ? std::string(" none") : known) + "; EMPTY is a new one)";
}

}  // namespace

Drive Pc::State::NewDiskette() {
    Drive drive;
    drive.letter = 'A';
    drive.geometry = kDisketteGeometry;
    drive.root = NewDirectory("", zw::kAttrDirectory);
    return drive;
}

std::string Pc::State::TakeDisketteOut(std::string_view name) {
    if (settings.diskette == Diskette::None)
        throw std::invalid_argument("DISK-OUT: drive A: holds no diskette");
    std::string shelfName(name);
    if (shelfName.empty()) shelfName = OutName(settings.disketteName, Names(shelf));
    if (!IsShelfName(shelfName) || shelfName == kNewDisketteName)
        throw std::invalid_argument("not a shelf name: " + shelfName +
                                    " (1 to 8 of A-Z, 0-9, - and _; EMPTY is taken)");
    if (shelf.contains(shelfName))
        throw std::invalid_argument("the shelf already holds a diskette " + shelfName);
    shelf[shelfName] = {std::move(drives['A']), settings.diskette == Diskette::WriteProtected};
    drives['A'] = NewDiskette();  // the drive stays, empty
    settings.diskette = Diskette::None;
    settings.disketteName.clear();
    return shelfName;
}

void Pc::State::PutDisketteIn(std::string_view name) {
    if (settings.diskette != Diskette::None)
        throw std::invalid_argument("DISK-IN:" + std::string(name) +
                                    ": drive A: holds a diskette; DISK-OUT first");
    if (name == kNewDisketteName) {
        drives['A'] = NewDiskette();
        settings.diskette = Diskette::Present;
        settings.disketteName.clear();
        return;
    }
    const auto it = shelf.find(std::string(name));
    if (it == shelf.end()) throw std::invalid_argument(NotOnShelf(name, Names(shelf)));
    drives['A'] = std::move(it->second.drive);
    drives['A'].cwd.clear();  // a diskette comes in with its root current
    settings.diskette = it->second.writeProtected ? Diskette::WriteProtected : Diskette::Present;
    settings.disketteName = it->first;
    shelf.erase(it);
}

std::string Pc::TakeDisketteOut(std::string_view name) { return state_->TakeDisketteOut(name); }
void Pc::PutDisketteIn(std::string_view name) { state_->PutDisketteIn(name); }

std::vector<std::string> Pc::ShelfNames() const {
    const std::set<std::string> names = Names(state_->shelf);
    return {names.begin(), names.end()};
}

void Pc::SetDisketteSwaps(std::vector<DisketteSwap> swaps) {
    state_->swaps.assign(swaps.begin(), swaps.end());
}
size_t Pc::DisketteSwapsLeft() const { return state_->swaps.size(); }

bool Pc::CheckDisketteSwaps(const std::vector<DisketteSwap>& swaps, std::string& error) const {
    std::set<std::string> shelf = Names(state_->shelf);
    bool inDrive = state_->settings.diskette != Diskette::None;
    std::string cameInAs = state_->settings.disketteName;
    for (const DisketteSwap& swap : swaps) {
        if (!swap.in) {
            if (!inDrive) return error = "DISK-OUT: drive A: holds no diskette then", false;
            shelf.insert(OutName(cameInAs, shelf));
            inDrive = false;
        } else if (inDrive) {
            error = "DISK-IN:" + swap.name + ": drive A: holds a diskette then; DISK-OUT first";
            return false;
        } else if (swap.name != kNewDisketteName && !shelf.erase(swap.name)) {
            return error = NotOnShelf(swap.name, shelf), false;
        } else {
            inDrive = true;
            cameInAs = swap.name == kNewDisketteName ? "" : swap.name;
        }
    }
    return true;
}

void Pc::State::ApplyDueSwaps() {
    while (!swaps.empty() && swaps.front().afterKeys <= keysTaken) {
        const DisketteSwap swap = swaps.front();
        swaps.pop_front();
        if (swap.in) PutDisketteIn(swap.name);
        else TakeDisketteOut({});
    }
}

}  // namespace sim
