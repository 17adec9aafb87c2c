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

// Drive numbers of CurrentDirectoryOf and SetCurrentDrive.
inline constexpr uint8_t kDriveA = 0, kDriveC = 2, kDriveD = 3;

// The current directory of a drive as a full path text ("C:\", "D:\WIN-95");
// drive 0 = A:. Returns false when MS-DOS refuses (no such drive).
bool CurrentDirectoryOf(Machine& pc, uint8_t drive, Text& out);

// The current directory of the current drive.
void CurrentDirectory(Machine& pc, Text& out);

inline DosResult ChangeDirectory(Machine& pc, TextView path) {
    return pc.ChangeDirectory(Asciiz(path));
}

// A drive's current directory, taken before a routine changes it and put back on the
// routine's way out. Only a changed one is put back, so an empty diskette drive is not asked
// again; a drive MS-DOS does not know has nothing to put back.
class RememberedDirectory {
public:
    RememberedDirectory(Machine& pc, uint8_t drive)
        : drive_(drive), known_(CurrentDirectoryOf(pc, drive, path_)) {}
    void PutBack(Machine& pc) const;

private:
    uint8_t drive_;
    Text path_;
    bool known_;
};

}  // namespace zw
