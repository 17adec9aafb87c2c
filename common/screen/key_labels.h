// The key labels the main installer, the switcher and the repair program share: each text
// with its box columns and colours. Other programs draw their labels inline.
#pragma once

#include <stdint.h>

#include "common/screen/screen_kit.h"
#include "common/text.h"

namespace zw {

struct KeyLabel {
    TextView text;
    uint8_t x1, x2;  // box columns; the box stands on rows 19 to 21
    LabelStyle style;
};

void DrawKeyLabel(Console& con, const KeyLabel& label);

// Main installer.
inline constexpr KeyLabel kLabelEscCancelCyan{" ESC = Abbruch "_t, 3, 19, kLabelCyan};
inline constexpr KeyLabel kLabelEscNewChoice{" ESC = Neuwahl "_t, 3, 19, kLabelCyan};
inline constexpr KeyLabel kLabelF5Cancel{" F5  = Abbruch "_t, 3, 19, kLabelCyan};
inline constexpr KeyLabel kLabelF1InstallHelp{" F1 = Installationshilfen "_t, 23, 50, kLabelGrey};
inline constexpr KeyLabel kLabelEnterInstall{" ENTER = installieren "_t, 54, 77, kLabelRedWhite};
inline constexpr KeyLabel kLabelEnterRestart{" ENTER = Zum Neustart "_t, 54, 77, kLabelRedWhite};
inline constexpr KeyLabel kLabelSpaceGoOn{" LEERTASTE = weiter.? "_t, 54, 77, kLabelRedWhite};

// Switcher and repair program.
inline constexpr KeyLabel kLabelEscCancel{" ESC = Abbruch "_t, 3, 19, kLabelRedYellow};

// Switcher.
inline constexpr KeyLabel kLabelSpaceContinueStart{" LEERTASTE = PC-START FORTSETZEN "_t, 3, 37,
                                                   kLabelCyanYellow};
inline constexpr KeyLabel kLabelEnterDataRepair{" ENTER = DATENREPARATUR "_t, 52, 77, kLabelRedWhite};

}  // namespace zw
