// Copying a file in blocks of up to 65520 bytes through one MS-DOS memory block, taken for
// the copy and given back at its end.
#pragma once

#include <stdint.h>

#include "common/block_progress.h"
#include "common/text.h"
#include "platform/machine.h"

namespace zw {

// What the copy does to the source's attributes. The careful form sets them to 32 first, as
// before every open. Left as they are, the source keeps them whatever ends the copy (an I/O
// error, a power cut): opening for reading only, MS-DOS takes read-only, hidden and system
// files as they stand.
enum class SourceAttributes : uint8_t { kSetArchive, kLeave };

// A copy buffer: an MS-DOS memory block and the bytes a block's read may take of it.
struct CopyBuffer {
    uint16_t segment = 0;
    uint16_t bytes = 0;
};

// The buffer for a copy of length bytes: up to 65520 bytes, or the largest free block when
// MS-DOS cannot give that much. No memory at all ends the program.
CopyBuffer TakeCopyBuffer(Machine& pc, uint32_t length);
void GiveBackCopyBuffer(Machine& pc, const CopyBuffer& buffer);

// What the caller already knows when the copy starts, so the copy does not ask MS-DOS again.
struct CopyKnown {
    // The entry the caller's own directory search has just found for the source: its length
    // is the file's, as nothing runs between that search and the copy.
    const Dta* source = nullptr;
    // The target is not there, or has attributes 32 already: its directory was made empty by
    // this run, or a delete (which clears them first) has just been at it. The create needs
    // no clearing before it.
    bool targetCleared = false;
    // A buffer the caller holds across its copies, so a copy takes and gives back none.
    const CopyBuffer* buffer = nullptr;
};

// Copies source to a new target. A missing source (as opening it says, not a search) returns
// false before anything is created. The source is left with attributes 32 (or its own), the
// target with those creating gave it: 32. A source that cannot be opened, a target that
// cannot be created and any failed transfer end the program with the MS-DOS error number.
// The length comes from the source's entry when the caller has it, else from the open file.
bool BlockCopy(Machine& pc, TextView source, TextView target, CopyProgress* progress = nullptr,
               SourceAttributes sourceAttributes = SourceAttributes::kSetArchive,
               const CopyKnown* known = nullptr);

}  // namespace zw
