// The DoubleSpace warning every checking program shows when C:\CONFIG.SYS names the driver:
// the same window and lines, with the program's own name on two lines and its own notice.
// The key labels and keys are each program's.
#pragma once

#include <stdint.h>

#include "common/screen/console.h"
#include "common/text.h"

namespace zw {

struct DblspaceWarningTexts {
    TextView notStarted;  // row 11: what must not run with DoubleSpace
    TextView holdsUp;     // row 13: whom the line holds up
    TextView notice;      // row 15, yellow on blue
};

// The installation programs: they go on (pre-installer) or stop (main installer).
inline constexpr TextView kDblspaceNotInstalled =
    "   Zweiwelt darf nicht mit Dblspace installiert und gestartet werden."_t;
inline constexpr TextView kDblspaceHoldsZweiwelt =
    "  Konfigurationsdatei Config.sys, denn dieser Eintrag hält Zweiwelt an."_t;
inline constexpr TextView kDblspaceMustStop =
    " Sie müssen leider hier abbrechen und den erkannten Fehler beseitigen.!"_t;

// The message window from row 7 to 16 with the finding on line; the output window is the
// whole screen afterwards.
void DrawDblspaceWarning(Console& con, uint8_t line, const DblspaceWarningTexts& texts);

}  // namespace zw
