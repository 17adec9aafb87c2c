// The CD-ROM drives as the CD-ROM extension names them (int 2Fh/1500h): how many there are,
// the first letter and the last. Programs leave out or refuse only those two letters, so
// with three drives the middle one is judged like any other drive.
#pragma once

#include <stdint.h>

#include "platform/machine.h"

namespace zw {

struct CdRomDrives {
    uint16_t count = 0;
    char first = 0, last = 0;  // the same letter with one drive; 0 without any

    bool Names(char letter) const { return count != 0 && (letter == first || letter == last); }
};

// Without the extension BX comes back 0: no CD-ROM drive.
CdRomDrives FindCdRomDrives(Machine& pc);

}  // namespace zw
