// The staging's screens: the missing-file screen, the staging screen with its copy and
// INSTALL.BAT lines, and the final screen with its keys.
#pragma once

#include <stdint.h>

#include "common/text.h"
#include "preinstall/pre_installer.h"

namespace zw {

// The source directory and the missing list, then ESC ends the program at the end screen.
[[noreturn]] void ShowMissingFiles(PreInstaller& p, TextView directory, TextView missing);

void ShowStagingScreen(Console& con);
// The copy step's two rows: the source, then the copy's number and the target.
void ShowCopyStep(Console& con, uint8_t counter, TextView source, TextView target);
// The rule over the target row, drawn once the copies are done.
void CloseCopyRows(Console& con);
void ShowInstallBatWritten(Console& con, uint8_t counter);

// Success: ESC ends the program. Failure: ENTER sets loop state 10 and returns; ESC sets
// loop state 20 and ends the program.
void ShowFinalScreen(PreInstaller& p, uint8_t counter);

}  // namespace zw
