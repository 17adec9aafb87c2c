// Turning the system's length-counted path texts into the zero-terminated form the MS-DOS
// services take, and the current directory of a drive back into a full path text.
#pragma once

#include <stdint.h>

#include "common/text.h"
#include "platform/machine.h"

namespace zw {

class Asciiz {
public:
    explicit Asciiz(TextView text);
    operator const char*() const { return bytes_; }

private:
    char bytes_[256];
};

// The current directory of a drive as a full path text ("C:\", "D:\WIN-95");
// drive 0 = A:. Returns false when MS-DOS refuses (no such drive).
bool CurrentDirectoryOf(Machine& pc, uint8_t drive, Text& out);

// The current directory of the current drive.
void CurrentDirectory(Machine& pc, Text& out);

inline DosResult ChangeDirectory(Machine& pc, TextView path) {
    return pc.ChangeDirectory(Asciiz(path));
}

}  // namespace zw
