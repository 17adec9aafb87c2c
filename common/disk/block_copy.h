// Copying a file in blocks of up to 65520 bytes through one MS-DOS memory block, taken for
// the copy and given back at its end.
#pragma once

#include <stdint.h>

#include "common/text.h"
#include "platform/machine.h"

namespace zw {

// Told after every block written, so a progress screen can move on; the copy draws nothing.
class CopyProgress {
public:
    virtual void BlockDone() = 0;

protected:
    ~CopyProgress() = default;
};

// What the copy does to the source's attributes. The careful form sets them to 32 first, as
// before every open. Left as they are, the source keeps them whatever ends the copy (an I/O
// error, a power cut): opening for reading only, MS-DOS takes read-only, hidden and system
// files as they stand.
enum class SourceAttributes : uint8_t { kSetArchive, kLeave };

// Copies source to a new target. A missing source (as opening it says, not a search) returns
// false before anything is created. The source is left with attributes 32 (or its own), the target with those creating
// gave it. A source that cannot be opened, a target that cannot be created and any failed
// transfer end the program with the MS-DOS error number.
bool BlockCopy(Machine& pc, TextView source, TextView target, CopyProgress* progress = nullptr,
               SourceAttributes sourceAttributes = SourceAttributes::kSetArchive);

}  // namespace zw
