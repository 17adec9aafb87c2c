// The checks of drive A: behind the rescue-floppy test: a new empty diskette, or the rescue
// floppy; either must take a scratch directory. Draws nothing.
#pragma once

#include <stdint.h>

#include "common/text.h"
#include "platform/machine.h"

namespace zw {

enum FloppyMode : uint8_t { kNewFloppyMode = 11, kRescueFloppyMode = 22 };

enum FloppyOutcome : uint8_t {
    kFloppyNone = 100,          // no diskette
    kFloppyNotRescue = 101,     // not the rescue floppy
    kFloppyNotEmpty = 102,      // usedKb tells how much is on it
    kFloppyFull = 103,          // no room left for A:\TX1
    kFloppyWriteProtected = 104,
};

// One check; below 100 the diskette is the one wanted and writable. Leaves A: the current
// drive where it got there; the caller puts its directory back (EnterDirectory).
uint8_t CheckDriveA(Machine& pc, uint8_t mode, uint16_t& usedKb);

// Makes path ("A:\", "C:\SYSTEME") the current directory and its drive the current drive.
DosResult EnterDirectory(Machine& pc, TextView path);

}  // namespace zw
