// Host files of a PC folder: read only when they are regular files (no link followed, no
// FIFO or device); every write checked. A save (folder.cpp) writes each new file whole under
// a name of its own and then renames it into place, so a failed write never touches a file
// of the PC. Every write-class operation here is counted, for the tests' interruptions.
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

// Makes a new file at path (nothing may be there) holding bytes; checks every write and the
// close. Throws on any failure (a full disk too), the half-written file removed again.
void WriteNewFile(const std::filesystem::path& path, std::string_view bytes);

// Renames from to to, replacing a file at to.
void RenameHostEntry(const std::filesystem::path& from, const std::filesystem::path& to);

// Makes one folder (its parent must be there).
void MakeHostFolder(const std::filesystem::path& path);

// Removes a file or a whole folder tree.
void RemoveHostEntry(const std::filesystem::path& path);

// For the interruption sweeps of the tests, counting the write-class operations above from
// now on (0: none). FailHostWritesFrom: the nth and every one after it fails as on a full
// disk, as if pcsim ended there. KillAtHostWrite: the process ends by SIGKILL right before
// the nth (pcsim takes it from PCSIM_TEST_KILL_AT).
void FailHostWritesFrom(unsigned nth);
void KillAtHostWrite(unsigned nth);

// Whether a folder entry is a temporary file an interrupted save of an older pcsim left in a
// drive folder (".pcsim-new-XXXXXX").
bool IsTemporaryName(std::string_view name);

}  // namespace sim
