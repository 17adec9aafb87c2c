// A simulated file's bytes. A file loaded from a PC folder keeps only its host file and size
// until a call needs the bytes, so a command that does not touch a large file never reads
// it, and a save can tell which files still match their host file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace sim {

class FileData {
public:
    size_t size() const { return loaded_ ? bytes_.size() : static_cast<size_t>(hostSize_); }
    // The bytes, read from the host file on first use.
    const std::string& bytes() const;
    // The same, for changing them: from now on the host file no longer holds them.
    std::string& Mutable();
    void Assign(std::string_view bytes);
    void Resize(size_t size);  // new bytes are zero; to 0 without reading the host file

    // The bytes are those of a host file of that size (not read yet).
    void SetHostFile(std::filesystem::path path, uint64_t size);
    // The host file is known to hold these bytes (just written or loaded from there).
    void MarkSaved(std::filesystem::path path) { host_ = std::move(path); changed_ = false; }
    // Whether the host file at path holds the bytes unchanged, so a save can skip it.
    bool SavedAt(const std::filesystem::path& path) const { return !changed_ && host_ == path; }

private:
    mutable std::string bytes_;
    mutable bool loaded_ = true;
    std::filesystem::path host_;
    uint64_t hostSize_ = 0;
    bool changed_ = true;
};

}  // namespace sim
