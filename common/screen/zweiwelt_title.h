// The system's own title, shown by the switcher and ANLAUFEN: the title box with the line
// under it, and the red warning box the disk-cache screens stand in.
#pragma once

#include "common/screen/screen_table.h"

namespace zw {

inline constexpr TextView kZweiweltTitle = "PC-ZWEIWELT"_t;

// The title box with the line under it, yellow on red: on the screen cleared to blue, or
// over what the screen shows.
inline constexpr TextView kZweiweltSubtitle = "FÜR DIE BETRIEBSSYSTEME MS-DOS UND WINDOWS-95"_t;
inline constexpr ScreenEntry kZweiweltTitleBar[] = {
    screen::TitleBar(kZweiweltTitle),
    screen::Background(kRed),
    screen::At(25, 3, kYellow, kZweiweltSubtitle),
};
inline constexpr ScreenEntry kZweiweltTitleBox[] = {
    screen::TitleBox(kZweiweltTitle),
    screen::Background(kRed),
    screen::At(25, 3, kYellow, kZweiweltSubtitle),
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
