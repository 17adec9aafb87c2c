// MS-DOS drive and directory calls: current drive, current directory per drive, change,
// make and remove directory, and the free-space data of int 21h/36h.
#include <cstring>

#include "platform/sim/sim_state.h"

namespace sim {

using namespace zw;

namespace {

// MS-DOS keeps a current directory as text of at most 67 bytes with its NUL ("C:\\" and 63
// more, what 47h's 64-byte buffer holds); chdir and mkdir refuse a directory beyond that.
bool FitsDirectoryText(const std::vector<std::string>& directories) {
    size_t length = 3;  // "C:\\"
    for (const auto& name : directories) length += name.size() + 1;
    return length - (directories.empty() ? 0 : 1) <= 66;
}

}  // namespace

uint8_t Pc::GetCurrentDrive() {
    (void)state_->Begin(Service::GetCurrentDrive);
    return state_->currentDrive;
}

void Pc::SetCurrentDrive(uint8_t drive) {
    (void)state_->Begin(Service::SetCurrentDrive);
    // MS-DOS ignores a drive that does not exist; an empty A: or CD-ROM drive is one.
    const char letter = static_cast<char>('A' + drive);
    uint16_t error = 0;
    if (drive < 26 && (state_->UsableDrive(letter, error) || error == kErrNotReady))
        state_->currentDrive = drive;
}

DosResult Pc::GetCurrentDirectory(uint8_t drive, char out[64]) {
    return state_->Call(Service::GetCurrentDirectory, [&] {
        out[0] = '\0';
        const char letter = static_cast<char>(drive == 0 ? 'A' + state_->currentDrive : 'A' + drive - 1);
        // MS-DOS answers from its table of current directories without touching the drive,
        // so an empty diskette or CD-ROM drive still has one (its root).
        uint16_t error = 0;
        Drive* d = state_->UsableDrive(letter, error);
        if (!d && error == kErrNotReady) return DosResult::Success(0x0100);
        if (!d) return DosResult::Failure(kErrInvalidDrive);
        std::string path;
        for (const auto& name : d->cwd) path += (path.empty() ? "" : "\\") + name;
        std::strncpy(out, path.c_str(), 63);
        out[63] = '\0';
        return DosResult::Success(0x0100);  // MS-DOS leaves AX = 0100h
    });
}

DosResult Pc::ChangeDirectory(const char* path) {
    return state_->CallAt(Service::ChangeDirectory, path, kErrPathNotFound, [&](Place& place) {
        std::vector<std::string> target = place.path.directories;
        if (!place.name.empty()) {
            if (!place.existing || !place.existing->IsDirectory())
                return DosResult::Failure(kErrPathNotFound);
            target.push_back(place.name);
        }
        if (!FitsDirectoryText(target)) return DosResult::Failure(kErrPathNotFound);
        place.drive->cwd = std::move(target);  // only that drive's directory changes
        return DosResult::Success();
    });
}

DosResult Pc::MakeDirectory(const char* path) {
    return state_->WriteCallAt(Service::MakeDirectory, path, kErrPathNotFound, [&](Place& place) {
        if (place.name.empty()) return DosResult::Failure(kErrAccessDenied);
        if (!DeviceName(*state_, place.name).empty()) return DosResult::Failure(kErrAccessDenied);
        if (state_->WriteProtected(*place.drive)) return DosResult::Failure(kErrWriteProtected);
        // An existing name, or no free cluster for the new directory's entries.
        if (place.existing || place.drive->FreeClusters() == 0 ||
            state_->DirectoryFull(*place.drive, *place.parent))
            return DosResult::Failure(kErrAccessDenied);
        std::vector<std::string> full = place.path.directories;
        full.push_back(place.name);
        if (!FitsDirectoryText(full)) return DosResult::Failure(kErrAccessDenied);
        state_->Attach(*place.drive, *place.parent, state_->NewDirectory(place.name, 0));
        return DosResult::Success();
    });
}

DosResult Pc::RemoveDirectory(const char* path) {
    return state_->WriteCallAt(Service::RemoveDirectory, path, kErrPathNotFound, [&](Place& place) {
        if (place.name.empty()) {
            // The root cannot go; a path ending in "." or ".." names the current directory
            // or its parent, which MS-DOS refuses as well.
            if (place.path.directories.empty()) return DosResult::Failure(kErrAccessDenied);
            return DosResult::Failure(place.path.directories == place.drive->cwd
                                          ? kErrCurrentDirectory
                                          : kErrAccessDenied);
        }
        if (!place.existing || !place.existing->IsDirectory())
            return DosResult::Failure(kErrPathNotFound);
        std::vector<std::string> full = place.path.directories;
        full.push_back(place.name);
        if (full == place.drive->cwd) return DosResult::Failure(kErrCurrentDirectory);
        for (const auto& child : place.existing->children)
            if (child) return DosResult::Failure(kErrAccessDenied);  // not empty
        if (state_->WriteProtected(*place.drive)) return DosResult::Failure(kErrWriteProtected);
        state_->Detach(*place.drive, *place.parent, place.existing);
        state_->Unregister(*place.existing);
        return DosResult::Success();
    });
}

Regs Pc::GetDiskFreeData(uint8_t drive) {
    const auto fault = state_->Begin(Service::GetDiskFreeData);
    const char letter = static_cast<char>(drive == 0 ? 'A' + state_->currentDrive : 'A' + drive - 1);
    uint16_t error = 0;
    Drive* d = state_->UsableDrive(letter, error);
    if (fault || !d) return {0xFFFF, 0, 0, 0};  // AX = FFFFh: invalid drive
    const auto clamp = [](uint32_t v) { return static_cast<uint16_t>(v > 0xFFFF ? 0xFFFF : v); };
    return {d->geometry.sectorsPerCluster, clamp(d->FreeClusters()), d->geometry.bytesPerSector,
            clamp(d->TotalClusters())};
}

}  // namespace sim
