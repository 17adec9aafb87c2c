// MS-DOS file calls: attributes, create, open (files and character devices), read, write,
// close, seek, rename and delete, with the error numbers MS-DOS gives.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/sim/sim_state.h"

namespace sim {

using namespace zw;

namespace {

// The attribute bits a program may give a file (4301h, 3Ch); label and directory bits are
// MS-DOS's own.
constexpr uint8_t kSettableAttributes =
    kAttrReadOnly | kAttrHidden | kAttrSystem | kAttrArchive;

// The lowest free slot of the job file table, from 0: a program that closed a standard
// handle gets that number back.
int FreeHandle(const Pc::State& state) {
    for (unsigned h = 0; h < kHandleCount; ++h)
        if (!state.handles[h].used) return static_cast<int>(h);
    return -1;
}

DosResult OpenHandle(Pc::State& state, Handle handle) {
    const int slot = FreeHandle(state);
    if (slot < 0) return DosResult::Failure(kErrTooManyOpenFiles);
    handle.used = true;
    state.handles[static_cast<size_t>(slot)] = std::move(handle);
    return DosResult::Success(static_cast<uint16_t>(slot));
}

DosResult OpenDevice(Pc::State& state, const std::string& device, uint8_t mode) {
    Handle handle;
    handle.device = device;
    handle.mode = mode;
    return OpenHandle(state, std::move(handle));
}

}  // namespace

Handle* Pc::State::FindHandle(uint16_t handle) {
    if (handle >= kHandleCount || !handles[handle].used) return nullptr;
    return &handles[handle];
}

DosResult Pc::State::ReadHandle(uint16_t number, uint8_t* buffer, uint16_t count) {
    Handle* handle = FindHandle(number);
    if (!handle) return DosResult::Failure(kErrInvalidHandle);
    if (handle->mode == kOpenWrite) return DosResult::Failure(kErrAccessDenied);
    if (!handle->device.empty()) return DosResult::Success(0);  // devices give no input here
    const std::string& data = handle->node->data.bytes();
    if (handle->position >= data.size()) return DosResult::Success(0);
    const size_t n = std::min<size_t>(count, data.size() - handle->position);
    std::memcpy(buffer, data.data() + handle->position, n);
    handle->position += static_cast<uint32_t>(n);
    return DosResult::Success(static_cast<uint16_t>(n));
}

DosResult Pc::State::WriteHandle(uint16_t number, const uint8_t* buffer, uint16_t count) {
    Handle* handle = FindHandle(number);
    if (!handle) return DosResult::Failure(kErrInvalidHandle);
    if (handle->mode == kOpenRead) return DosResult::Failure(kErrAccessDenied);
    if (!handle->device.empty()) return DosResult::Success(count);
    Drive& drive = drives.at(handle->drive);
    if (WriteProtected(drive)) return DosResult::Failure(kErrWriteProtected);
    Node& file = *handle->node;
    // The file may grow into the clusters it holds and the free ones; a write beyond that
    // comes back short with carry clear, as on a full disk.
    const uint64_t limit =
        (uint64_t{drive.ClustersFor(file.data.size())} + drive.FreeClusters()) *
        drive.ClusterBytes();
    const uint64_t end = std::min<uint64_t>(uint64_t{handle->position} + count, limit);
    if (count == 0) {  // a write of 0 bytes sets the file's end at the position
        if (handle->position <= limit) {
            Resize(drive, file, handle->position);
            handle->wrote = true;
        }
        return DosResult::Success(0);
    }
    if (end <= handle->position) return DosResult::Success(0);
    const size_t n = static_cast<size_t>(end - handle->position);
    if (end > file.data.size()) Resize(drive, file, static_cast<size_t>(end));
    std::memcpy(file.data.Mutable().data() + handle->position, buffer, n);
    handle->position += static_cast<uint32_t>(n);
    handle->wrote = true;
    file.attributes |= kAttrArchive;
    return DosResult::Success(static_cast<uint16_t>(n));
}

void Pc::State::Commit(Handle& handle) {
    if (handle.wrote && handle.node) handle.node->recordedSize = static_cast<uint32_t>(handle.node->data.size());
    handle.wrote = false;
}

void Pc::State::ForgetUnclosedWrites() {
    for (Handle& handle : handles) {
        if (!handle.used || !handle.wrote || !handle.node) continue;
        Node& file = *handle.node;
        if (file.attached && file.data.size() > file.recordedSize) {
            Drive& drive = drives.at(handle.drive);
            const uint32_t lost =
                drive.ClustersFor(file.data.size()) - drive.ClustersFor(file.recordedSize);
            drive.treeClusters -= lost;
            drive.otherClusters += lost;
        }
        // A file cut shorter keeps its new end: the entry cannot name bytes no longer kept.
        if (file.data.size() > file.recordedSize) file.data.Resize(file.recordedSize);
        file.recordedSize = static_cast<uint32_t>(file.data.size());
        handle.wrote = false;
    }
}

DosResult Pc::GetAttributes(const char* path) {
    return state_->CallAt(Service::GetAttributes, path, kErrPathNotFound, [&](Place& place) {
        if (!place.existing) return DosResult::Failure(kErrFileNotFound);
        return DosResult::Success(place.existing->attributes);
    });
}

DosResult Pc::SetAttributes(const char* path, uint8_t attributes) {
    return state_->WriteCallAt(Service::SetAttributes, path, kErrPathNotFound, [&](Place& place) {
        if (!place.existing) return DosResult::Failure(kErrFileNotFound);
        // The directory and volume bits are the entry's kind: 4301h sets neither, not even
        // on a directory.
        if (attributes & ~kSettableAttributes) return DosResult::Failure(kErrAccessDenied);
        if (state_->WriteProtected(*place.drive)) return DosResult::Failure(kErrWriteProtected);
        Node& node = *place.existing;
        node.attributes = static_cast<uint8_t>((attributes & kSettableAttributes) |
                                               (node.attributes & kAttrDirectory));
        return DosResult::Success(node.attributes);
    });
}

DosResult Pc::CreateFile(const char* path, uint8_t attributes) {
    return state_->WriteCallAt(Service::CreateFile, path, kErrFileNotFound, [&](Place& place) {
        if (place.name.empty()) return DosResult::Failure(kErrPathNotFound);
        if (const std::string device = DeviceName(*state_, place.name); !device.empty())
            return OpenDevice(*state_, device, kOpenReadWrite);
        // Directories come from 39h only; the device and the undefined bit are refused too.
        if (attributes & (kAttrDirectory | 0xC0)) return DosResult::Failure(kErrAccessDenied);
        if (state_->WriteProtected(*place.drive)) return DosResult::Failure(kErrWriteProtected);
        const auto& existing = place.existing;
        if (existing && (existing->IsDirectory() || (existing->attributes & kAttrReadOnly)))
            return DosResult::Failure(kErrAccessDenied);
        if (FreeHandle(*state_) < 0) return DosResult::Failure(kErrTooManyOpenFiles);
        std::shared_ptr<Node> file = existing;
        if (!file && state_->DirectoryFull(*place.drive, *place.parent))
            return DosResult::Failure(kErrAccessDenied);
        if (!file) {
            file = std::make_shared<Node>();
            file->name = place.name;
            state_->Attach(*place.drive, *place.parent, file);
        }
        state_->Resize(*place.drive, *file, 0);
        file->recordedSize = 0;
        file->attributes = static_cast<uint8_t>((attributes & kSettableAttributes) | kAttrArchive);
        Handle handle;
        handle.node = file;
        handle.drive = place.drive->letter;
        handle.mode = kOpenReadWrite;
        return OpenHandle(*state_, std::move(handle));
    });
}

DosResult Pc::OpenFile(const char* path, uint8_t mode) {
    return state_->Call(Service::OpenFile, [&] {
        const uint8_t access = mode & 0x07;
        if (access > kOpenReadWrite) return DosResult::Failure(kErrInvalidAccessCode);
        Place place;
        uint16_t error = 0;
        if (!Locate(*state_, path, place, error, kErrFileNotFound))
            return DosResult::Failure(error);
        if (place.name.empty()) return DosResult::Failure(kErrFileNotFound);
        if (const std::string device = DeviceName(*state_, place.name); !device.empty())
            return OpenDevice(*state_, device, access);
        if (!place.existing) return DosResult::Failure(kErrFileNotFound);
        if (place.existing->IsDirectory()) return DosResult::Failure(kErrAccessDenied);
        if (access != kOpenRead && (place.existing->attributes & kAttrReadOnly))
            return DosResult::Failure(kErrAccessDenied);
        Handle handle;
        handle.node = place.existing;
        handle.drive = place.drive->letter;
        handle.mode = access;
        return OpenHandle(*state_, std::move(handle));
    });
}

DosResult Pc::ReadFile(uint16_t handle, void* buffer, uint16_t count) {
    return state_->Call(Service::ReadFile, [&] {
        return state_->ReadHandle(handle, static_cast<uint8_t*>(buffer), count);
    });
}

DosResult Pc::WriteFile(uint16_t handle, const void* buffer, uint16_t count) {
    return state_->WriteCall(Service::WriteFile, [&] {
        const auto* bytes = static_cast<const uint8_t*>(buffer);
        if (!state_->Garbled(Service::WriteFile)) return state_->WriteHandle(handle, bytes, count);
        std::vector<uint8_t> inverted(bytes, bytes + count);
        for (uint8_t& byte : inverted) byte = static_cast<uint8_t>(~byte);
        return state_->WriteHandle(handle, inverted.data(), count);
    });
}

DosResult Pc::CloseFile(uint16_t handle) {
    return state_->WriteCall(Service::CloseFile, [&] {
        Handle* open = state_->FindHandle(handle);
        if (!open) return DosResult::Failure(kErrInvalidHandle);
        const bool wrote = open->wrote && open->node;
        state_->Commit(*open);
        if (wrote && state_->CutTears(CutLeaves::kChainMissing)) {
            // The size stays in the entry; the clusters never reached the FAT.
            Node& file = *open->node;
            const uint32_t size = file.recordedSize;
            state_->Resize(state_->drives.at(open->drive), file, 0);
            file.recordedSize = size;
        }
        *open = Handle{};
        return DosResult::Success();
    });
}

DosResult Pc::SeekFile(uint16_t handle, uint8_t origin, int32_t offset, uint32_t& position) {
    return state_->Call(Service::SeekFile, [&] {
        Handle* open = state_->FindHandle(handle);
        if (!open) return DosResult::Failure(kErrInvalidHandle);
        if (origin > kSeekEnd) return DosResult::Failure(kErrInvalidFunction);
        const uint32_t size = open->node ? static_cast<uint32_t>(open->node->data.size()) : 0;
        const uint32_t base = origin == kSeekStart ? 0 : origin == kSeekCurrent ? open->position : size;
        // MS-DOS keeps a 32-bit position and lets a seek before the start wrap around.
        open->position = base + static_cast<uint32_t>(offset);
        position = open->position;
        return DosResult::Success(static_cast<uint16_t>(position));
    });
}

DosResult Pc::RenameFile(const char* from, const char* to) {
    return state_->WriteCall(Service::RenameFile, [&] {
        Place source, target;
        uint16_t error = 0;
        if (!Locate(*state_, from, source, error, kErrPathNotFound))
            return DosResult::Failure(error);
        if (!Locate(*state_, to, target, error, kErrPathNotFound))
            return DosResult::Failure(error);
        if (source.drive != target.drive) return DosResult::Failure(kErrNotSameDevice);
        if (!source.existing) return DosResult::Failure(kErrFileNotFound);
        if (target.name.empty() || !DeviceName(*state_, target.name).empty())
            return DosResult::Failure(kErrAccessDenied);
        if (target.existing) return DosResult::Failure(kErrAccessDenied);
        // A directory may be renamed in its place but not moved elsewhere, and not at all
        // while it is the current directory of its drive.
        if (source.existing->IsDirectory()) {
            if (source.parent != target.parent) return DosResult::Failure(kErrAccessDenied);
            std::vector<std::string> full = source.path.directories;
            full.push_back(source.name);
            if (full == source.drive->cwd) return DosResult::Failure(kErrCurrentDirectory);
        }
        if (state_->WriteProtected(*source.drive)) return DosResult::Failure(kErrWriteProtected);
        const auto node = source.existing;
        if (source.parent != target.parent && state_->DirectoryFull(*target.drive, *target.parent))
            return DosResult::Failure(kErrAccessDenied);
        if (!node->IsDirectory() && state_->CutTears(CutLeaves::kRenameTorn)) {
            // The entry under the old name is not yet removed: it stays beside the new one.
            auto old = std::make_shared<Node>(*node);
            state_->Attach(*source.drive, *source.parent, std::move(old));
        }
        if (source.parent == target.parent) {  // the entry keeps its place in the directory
            node->name = target.name;
            return DosResult::Success();
        }
        state_->Detach(*source.drive, *source.parent, node);
        node->name = target.name;
        state_->Attach(*target.drive, *target.parent, node);
        return DosResult::Success();
    });
}

DosResult Pc::DeleteFile(const char* path) {
    return state_->WriteCallAt(Service::DeleteFile, path, kErrPathNotFound, [&](Place& place) {
        if (!place.existing) return DosResult::Failure(kErrFileNotFound);
        if (place.existing->IsDirectory() || (place.existing->attributes & kAttrReadOnly))
            return DosResult::Failure(kErrAccessDenied);
        if (state_->WriteProtected(*place.drive)) return DosResult::Failure(kErrWriteProtected);
        state_->Detach(*place.drive, *place.parent, place.existing);
        state_->Unregister(*place.existing);
        return DosResult::Success();
    });
}

}  // namespace sim
