// A file's bytes, read from its host file when first needed.
#include "platform/sim/file_data.h"

#include "platform/sim/host_files.h"

namespace sim {

const std::string& FileData::bytes() const {
    if (!loaded_) {
        bytes_ = ReadRegularFile(host_, hostSize_);
        loaded_ = true;
    }
    return bytes_;
}

std::string& FileData::Mutable() {
    bytes();
    changed_ = true;
    return bytes_;
}

void FileData::Assign(std::string_view bytes) {
    bytes_.assign(bytes);
    loaded_ = true;
    changed_ = true;
}

void FileData::Resize(size_t size) {
    if (size == 0) {
        Assign({});
        return;
    }
    if (size != this->size()) Mutable().resize(size, '\0');
}

void FileData::SetHostFile(std::filesystem::path path, uint64_t size) {
    bytes_.clear();
    loaded_ = false;
    hostSize_ = size;
    MarkSaved(std::move(path));
}

}  // namespace sim
