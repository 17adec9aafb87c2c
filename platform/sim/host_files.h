// Host files of a PC folder: read only when they are regular files (no link followed, no
// FIFO or device), written under a temporary name in the same folder and renamed into place,
// so an interrupted or failed write leaves the old file as it was.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sim {

// The size of a regular file that is not a link; nullopt for anything else.
std::optional<uint64_t> RegularFileSize(const std::filesystem::path& path);

// The whole file; throws unless it is a regular file (of expectedSize bytes, if given).
std::string ReadRegularFile(const std::filesystem::path& path,
                            std::optional<uint64_t> expectedSize = std::nullopt);

// Writes bytes to a temporary file beside path, checks every write and the close, then
// renames it over path. Throws, with path unchanged, on any failure (a full disk too).
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

// Removes a file or a whole folder tree.
void RemoveHostEntry(const std::filesystem::path& path);

// For the interruption sweeps of the tests: the nth ReplaceFile or RemoveHostEntry from now
// on, and every one after it, fails as on a full disk (0: none fails).
void FailHostWritesFrom(unsigned nth);

// Whether a folder entry is a temporary file an interrupted ReplaceFile left behind.
bool IsTemporaryName(std::string_view name);

}  // namespace sim
