// Whether the drive the pre-installer was started from can take the staging's work: not a
// CD-ROM drive, and a diskette there must be writable (the file check sets attributes on it).
#pragma once

#include <stdint.h>

#include "common/text.h"
#include "platform/machine.h"

namespace zw {

enum StartDriveState : uint8_t {
    kStartDriveUsable = 0,
    kStartFloppyNotWritable = 1,
    kStartedFromCdRom = 99,
};

// drive gets the start drive's name, "A:". The drive's current directory is as before.
StartDriveState TestStartDrive(Machine& pc, Text& drive);

}  // namespace zw
