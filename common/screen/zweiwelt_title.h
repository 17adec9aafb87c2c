// The system's own title, shown by the switcher and ANLAUFEN: the line under the title box
// (after the title bar or the title box alone), and the red warning box the disk-cache
// screens stand in.
#pragma once

#include "common/screen/screen_table.h"

namespace zw {

inline constexpr TextView kZweiweltTitle = "PC-ZWEIWELT"_t;

// Under the title box, yellow on red.
inline constexpr ScreenEntry kZweiweltSubtitle[] = {
    screen::Background(kRed),
    screen::At(25, 3, kYellow, "FÜR DIE BETRIEBSSYSTEME MS-DOS UND WINDOWS-95"_t),
};

// The shadowed red box of rows 7 to 16; the background afterwards red.
inline constexpr ScreenEntry kDiskCacheBox[] = {
    screen::TextColour(kYellow),
    screen::Frame(2, 7, 77, 16, kRed),
    screen::Shadow(2, 7, 77, 16),
    screen::Background(kRed),
};

inline constexpr TextView kDiskCacheActive = "           ACHTUNG! EIN DATENTRÄGER-CACHE-PROGRAMM IST AKTIV."_t;

}  // namespace zw
