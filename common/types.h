// The small types every program shares: the system code of the partition boot sector, the
// start mode, key codes as one read delivers them, and the result bytes of the boot-sector
// files. Each names one of a few byte values the system fixes.
#pragma once

#include <stdint.h>

#include "platform/keys.h"

namespace zw {

// The system the partition boot sector belongs to; only MS-DOS and Windows 95 are worked with.
enum SystemCode : uint8_t {
    kSystemUnknown = 0,
    kSystemWindows95 = 1,
    kSystemDrDos = 2,
    kSystemPcDos = 3,
    kSystemOs2 = 4,
    kSystemMsDos = 5,
};

// How a program was started: by hand (no parameter) or from AUTOEXEC.BAT (a parameter).
enum StartMode : uint8_t { kHandMode = 0, kBootMode = 1 };

// Results of saving and loading a boot-sector file.
enum BootFileResult : uint8_t {
    kBootFileOk = 0,
    kBootFileNotRecreated = 11,  // existed, could not be created anew
    kBootFileNotCreated = 12,    // did not exist, could not be created
    kBootFileNotOpened = 13,     // target file could not be opened or holds no such sector
    kBootSectorNotWritten = 14,  // the sector did not read back as written: no switch
    // The live sector names neither MS-DOS nor Windows 95: nothing saved. Never stored as an
    // error byte; the caller keeps the one it had and says so on the screen.
    kBootFileSystemNotRecognised = 255,
};

}  // namespace zw
