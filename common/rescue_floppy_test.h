// The test of drive A: for a new empty diskette or the rescue floppy, with its outcome boxes;
// the installer's loop that will not go on without the rescue floppy, and its abort screen.
#pragma once

#include <stdint.h>

#include "common/disk/rescue_floppy_check.h"
#include "common/screen/console.h"
#include "common/screen/key_labels.h"
#include "platform/machine.h"

namespace zw {

// What differs between the programs: the frame around the test, and the first-run
// program's own spelling of the new-diskette request.
struct FloppyTestLook {
    void (*drawFrame)(Console& con);
    bool firstRunSpelling;
    // The ESC label in the key band; without one, the small box above it.
    const KeyLabel* escLabel = nullptr;
};

void DrawInstallerFloppyFrame(Console& con);
inline constexpr FloppyTestLook kInstallerFloppyTest{DrawInstallerFloppyFrame, false};

// state in: kNewFloppyMode or kRescueFloppyMode; out: 0 when the wanted diskette is in A: and
// writable, 100 when the user gave up with ESC. Drive and directory are as before.
void TestRescueFloppy(Machine& pc, Console& con, uint8_t& state,
                      const FloppyTestLook& look = kInstallerFloppyTest);

// Tests for the rescue floppy until it passes; ESC only leads to the abort screen.
void RequireRescueFloppy(Machine& pc, Console& con);

// Returns after the space bar.
void ShowFloppyAbortScreen(Console& con);

}  // namespace zw
