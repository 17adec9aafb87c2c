// The pre-installer's program-wide state, one instance for the whole run.
#pragma once

#include <stdint.h>

#include "common/screen/console.h"
#include "common/text.h"
#include "platform/machine.h"

namespace zw {

// The main loop runs again while the staging leaves this loop state.
inline constexpr uint8_t kLoopAgain = 10, kLoopGiveUp = 20;

struct PreInstaller {
    explicit PreInstaller(Machine& machine) : pc(machine), con(machine) {}

    Machine& pc;
    Console con;
    uint8_t markerLevel = 0;      // 3, 2 or 1 for the first level marker found, else 0
    uint8_t warningCount = 0;     // cleared at each pass of the main loop
    uint8_t errorCount = 0;       // worked out afresh for each main screen
    uint8_t startDriveState = 0;  // 0 usable, 1 floppy not writable, 99 a CD-ROM drive
    uint8_t windowsState = 0;     // 1 C:\WINDOWS, 2 C:\WINDOWS\COMMAND, 0 neither
    char earlierTarget = 0;       // 'C' or 'D' from NOTKENN.CCC/.DDD, else 0
    uint8_t loopState = 0;
    // The main screen's tests, made afresh each time it is built.
    bool dosPresent = false;      // C:\DOS
    bool systemePresent = false;  // C:\SYSTEME
    bool markerPresent = false;   // a level marker in C:\SYSTEME
    uint8_t dosMajor = 0;
    Text dosVersion;              // "6.22"
};

}  // namespace zw
