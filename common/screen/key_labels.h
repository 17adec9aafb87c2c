// Key labels: shadowed boxes on rows 19 to 21, standing on the blue key band; and the labels
// the main installer, the switcher and the repair program share, each text with its box
// columns and colours. Other programs draw their labels inline.
#pragma once

#include <stdint.h>

#include "common/screen/console.h"
#include "common/text.h"

namespace zw {

// Colours of a key label: box background, frame lines and text.
struct LabelStyle {
    uint8_t box, lines, text;
};
inline constexpr LabelStyle kLabelRedWhite{4, 14, 15};   // lines yellow, text white
inline constexpr LabelStyle kLabelRedYellow{4, 15, 14};  // lines white, text yellow
inline constexpr LabelStyle kLabelCyan{3, 11, 0};
inline constexpr LabelStyle kLabelCyanYellow{3, 14, 0};
inline constexpr LabelStyle kLabelGrey{7, 15, 0};

// Clears the blue key band (rows 19 to 23); the window afterwards is rows 6 to 23.
void ClearKeyBand(Console& con);
// A shadowed box on rows 19 to 21 from column x1 to x2, the text inside from x1 + 1.
void DrawKeyLabel(Console& con, uint8_t x1, uint8_t x2, LabelStyle style, TextView text);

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
