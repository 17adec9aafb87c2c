// ANLAUFEN's screens as tables (common/screen/screen_table.h).
#pragma once

#include "common/screen/zweiwelt_title.h"

namespace zw::pre_installer_screens {

using namespace screen;

// The disk-cache notice, in the warning box under the system's title; slots 0 and 1 are the
// two lines of what was found.
inline constexpr ScreenEntry kDiskCacheNotice[] = {
    At(3, 8, kWhite, kDiskCacheActive),
    screen::Slot(5, 10, kYellow, 0),
    screen::Slot(5, 11, kYellow, 1),
    At(4, 13, kWhite, "   DAS IST NUR EIN HINWEIS, DENN BEIM SPÄTEREN BETRIEBSSYSTEMWECHSEL"_t),
    At(4, 14, kWhite, "             VERZÖGERT DIESES PROGRAMM AUCH DEN DATENUMBAU."_t),
    At(22, 15, kLightCyan, "Lesen und weiter mit der Leertaste."_t),
};
inline constexpr TextView kDiskCacheDeviceLines[] = {
    "EIN TSR PROGRAMM KANN DIE INSTALLATION STARK BEHINDERN, DESHALB PRÜFEN"_t,
    "   SIE NACH DER INSTALLATION IHRE NEUE ZWEIWELT-NOTSTARTDISKETTTE. "_t,
};
inline constexpr TextView kSmartdrvLines[] = {
    "DAS PROGRAMM SMARTDRV WURDE ERKANNT UND STÖRT DIE INSTALLATION, DESHALB"_t,
    "    PRÜFEN SIE NACH DER INSTALLATION IHRE NEUE NOTSTARTDISKETTTE."_t,
};

}  // namespace zw::pre_installer_screens
