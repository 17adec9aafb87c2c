// The switcher's program-wide state, one instance for the whole run.
#pragma once

#include <stdint.h>

#include "common/disk/boot_sector.h"
#include "common/screen/console.h"
#include "common/text.h"
#include "common/types.h"
#include "platform/machine.h"
#include "switcher/directory_state.h"

namespace zw {

// The result of a start check's status: 0 = go on; the hand-mode question asks for a switch
// with 99.
inline constexpr uint8_t kStatusSwitchRequested = 99;

// Exit statuses of the switcher.
enum SwitcherExit : uint8_t {
    kExitDone = 0,
    kExitContinueBoot = 100,
    kExitCancelled = 101,
    kExitStartedInWin95Directory = 111,
};

struct Switcher {
    explicit Switcher(Machine& machine) : pc(machine), con(machine) {}

    Machine& pc;
    Console con;
    SectorBuffer sector;
    StartMode startMode = kHandMode;
    uint8_t status = 0;
    SystemCode currentSystem = kSystemUnknown;
    Text systemText;
    Text dosVersion;
    SystemCode chosenSystem = kSystemUnknown;
    uint8_t targetMissing = 0;
    uint8_t cacheFlag = 0;
    uint8_t countdown = 11;
    uint16_t countdownStep = 2500;  // milliseconds per countdown step
    TextView versionText;
    uint8_t passCounter = 0;
    uint8_t bootCounter = 0;
};

// What one pass of the start check found.
struct StartCheckPass {
    DirectoryState directoryState = kDirsMissing;
    uint8_t callLineMissing = 0;
    uint8_t inactiveSetMissing = 0;
    uint8_t backupsMissing = 0;
    uint8_t dataSavedMarker = 0;
    uint8_t floppyCompleteMarker = 0;
    uint8_t dosFilesPresent = 0;
    uint8_t completionAction = 0;
};

}  // namespace zw
