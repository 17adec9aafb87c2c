// The rescue floppy builder's program-wide state, one instance for the whole run.
#pragma once

#include <stdint.h>

#include "common/screen/console.h"
#include "common/text.h"
#include "platform/machine.h"

namespace zw {

// Exit statuses INSTALL.BAT tells apart.
enum FirstRunExit : uint8_t {
    kFirstRunTooFewCopies = 0,
    kFirstRunRefused = 101,  // the end screen's own status
    kFirstRunAborted = 106,  // INSTALL.BAT skips the main installer
};

// The only version code that lets the floppy be made: MS-DOS 3 to 6.
inline constexpr uint8_t kVersionCodeMsDos = 5;
// The file list's copies; the run finishes with at least kCopiesNeeded of them.
inline constexpr uint8_t kCopiesInList = 11, kCopiesNeeded = 8;

inline constexpr TextView kFirstRunTitle = " INSTALLATIONS UND DATENSICHERUNGSPROGRAMM FÜR PC-ZWEIWELT"_t;
inline constexpr TextView kFirstRunEndTitle =
    " INSTALLATIONSSTARTDATEI ZUM ERZEUGEN DER ZWEIWELT-NOTSTARTDISKETTE."_t;

struct FirstRun {
    explicit FirstRun(Machine& machine) : pc(machine), con(machine) {}

    Machine& pc;
    Console con;
    uint8_t versionCode = 0;
    uint8_t copies = 0;   // file-list targets that exist after their copy
    Text startDirectory;  // where the run came from, gone back to after each excursion to A:
};

}  // namespace zw
