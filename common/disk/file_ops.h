// The careful file operations every program uses: an existence test that sees every kind
// of entry, quiet attribute changes and deletes, and the rule that an untested I/O failure
// ends the program with the MS-DOS error number.
#pragma once

#include <stdint.h>

#include "common/text.h"
#include "platform/machine.h"

namespace zw {

// The search mask that finds every kind of entry.
inline constexpr uint8_t kAnyEntry = 63;

// A directory search for the name with attribute mask 63 finds an entry.
bool Exists(Machine& pc, TextView path);
// The same search; true with the entry it found, whose attribute byte is the one the
// attribute query would give.
bool Found(Machine& pc, TextView path, Dta& entry);
// The same, true only for a file (not a directory, not the volume label).
bool FindFile(Machine& pc, TextView path, Dta& entry);
// Whether a directory search's entry is a file: not a directory, not the volume label.
inline bool IsFileEntry(const Dta& entry) {
    return (entry.attribute & (kAttrDirectory | kAttrVolumeLabel)) == 0;
}
// The same search; true with the entry's size in bytes when it finds one.
bool FoundWithSize(Machine& pc, TextView path, uint32_t& size);

// The least a program file holds, whether it is called .EXE or staged as .DAT: the fixed part
// of an MS-DOS EXE header (1Ch bytes). A smaller one is no program.
inline constexpr uint16_t kExeHeaderBytes = 28;

// Whether an open failed because the file is missing (file or path not found). A file is
// missing only when opening it says so: a search that fails is no answer.
inline bool MissingOnOpen(const DosResult& opened) {
    return !opened.ok() && (opened.error() == kErrFileNotFound || opened.error() == kErrPathNotFound);
}

// Opens a file for reading, with the handle in handle: false for a missing one (as opening it
// says); any other failure ends the program with its MS-DOS error number.
bool OpenForReadingOrEnd(Machine& pc, TextView path, uint16_t& handle);

// Whether a file is there as opening it says, for a file whose search failed: opened for
// reading and closed again; false for a missing one, any other failure ends the program.
bool PresentOnOpen(Machine& pc, TextView path);

// Attribute change whose error is ignored, as before every open, rename or delete.
void SetAttributesQuietly(Machine& pc, TextView path, uint8_t attributes);

// Attributes 32 first, then delete, unless the attribute change found nothing under the name;
// errors ignored. True when the delete succeeded.
bool Delete(Machine& pc, TextView path);

// Delete with the attributes as they stand, so a read-only file stays; errors ignored.
void DeleteAsItStands(Machine& pc, TextView path);

// A user's file opened only to be read: set to archive only, as before every open, with the
// attributes it had handed back for GiveAttributesBack afterwards, so a check that only
// reads the file leaves it as it was.
uint8_t ArchiveForReading(Machine& pc, TextView path);
// Attributes other than 32 set; a file that has 32 already (a copy's target, from its
// create) takes no call.
void GiveAttributesBack(Machine& pc, TextView path, uint8_t attributes);

// Up to five renames until an entry named target exists; errors are ignored and nothing is
// ever deleted to make room, so a target that exists already ends it after one attempt.
// Attributes travel with the file.
void RenameWithRetry(Machine& pc, TextView source, TextView target);

// The attribute byte of a file; false (attributes untouched) for a missing entry, a
// directory or a volume label.
bool QueryAttributes(Machine& pc, TextView path, uint8_t& attributes);

// Whether a directory holds at least one entry besides "." and "..".
bool DirectoryHoldsEntries(Machine& pc, TextView directory);

// An I/O failure no step tests: the program ends with the MS-DOS error number, after
// deleting the scratch files guarded then (ScratchGuard).
[[noreturn]] void EndWithIoError(Machine& pc, uint16_t error);

// Transfers that end the program on failure; a short read ends it with 38 (handle at end of
// file), a short write with 39 (disk full).
void ReadExactlyOrEnd(Machine& pc, uint16_t handle, void* buffer, uint16_t count);
void WriteExactlyOrEnd(Machine& pc, uint16_t handle, const void* buffer, uint16_t count);
void CloseOrEnd(Machine& pc, uint16_t handle);

}  // namespace zw
