// The system test's screens: one per failed check, each passed with the space bar (counted)
// or left with ESC; the summary that ends the program; the DBLSPACE warning.
#pragma once

#include <stdint.h>

#include "common/free_space.h"
#include "common/text.h"
#include "installer/directory_recognition.h"
#include "installer/installer.h"

namespace zw {

// What the screens passed leave for the summary: one line each from the system, the
// directory and the space screen, in that order (empty for a screen not shown).
struct SystemTestSummary {
    uint8_t errorCount = 0;
    TextView lines[3];
};

// The head line of the system, directory and result screens at 6,9: system, version, code
// and video adapter.
void WriteSystemHeadLine(Installer& in);

void ShowSystemScreen(Installer& in, SystemTestSummary& summary, PriorInstallation prior);
void ShowDirectoryScreen(Installer& in, SystemTestSummary& summary, const Directories& found);
void ShowSpaceScreen(Installer& in, SystemTestSummary& summary, const FreeSpace& space);
// Only ESC leaves these two (status 101); F1 opens the help and shows the screen again.
[[noreturn]] void ShowSummaryScreen(Installer& in, const SystemTestSummary& summary);
[[noreturn]] void ShowDblspaceWarning(Installer& in, uint8_t line);

}  // namespace zw
