// ANLAUFEN's screens as tables (common/screen/screen_table.h).
#pragma once

#include "common/screen/rule_line.h"
#include "common/screen/zweiwelt_title.h"
#include "preinstall/pre_installer_titles.h"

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

inline constexpr KeyLabel kLabelEscCancelRed{" ESC = Abbruch "_t, 3, 19, kLabelRedWhite};
inline constexpr KeyLabel kLabelEnterRepeat{" ENTER = Kopieren wiederholen"_t, 46, 77, {kLightGrey, kBlack, kBlack}};
inline constexpr TextView kStagingRule = "  ─────────────────────────────────────────────────────────────────────"_t;

// Files the installation needs are missing: the message window over the grey list area.
inline constexpr ScreenEntry kMissingFiles[] = {
    TitleBar(kPreInstallerTitle),
    CursorOff(),
    MessageWindow(16),
    Line(8, kYellow, " >>>   FEHLER, DIESE DATEIEN WERDEN AUCH ZUR INSTALLATION BENÖTIGT   <<< "_t),
    Line(10, kLightCyan, "      Das aktuelle Verzeichnis und die Liste der fehlenden Dateien..     "_t),
    Line(15, kWhite, "   ABBRUCH UND FEHLENDE DATEIEN IN DAS AKTUELLE VERZEICHNIS KOPIEREN.!   "_t),
};

// The staging's copy screen.
inline constexpr ScreenEntry kStagingScreen[] = {
    TitleBar(kPreInstallerTitle),
    MessageWindow(16),
    Line(8, kYellow, "  >>>> DIE INSTALLATION WIRD IM VERZEICHNIS C:\\SYSTEME VORBEREITET <<<<  "_t),
    Line(10, kLightCyan, kDoubleRule),
    Line(13, kLightCyan, kStagingRule),
    CursorOff(),
    Line(14, kYellow, "       >> ALLE NÖTIGEN DATEIEN WERDEN KOPIERT ODER NEU ERZEUGT. <<       "_t),
    Line(9, kWhite, "        Bitte den Kopiervorgang abwarten und keine Taste drücken.        "_t),
};
// The rows of one copy, before its names and number.
inline constexpr ScreenEntry kCopyStepRows[] = {
    Background(kRed),
    At(5, 11, kLightCyan, " Kopiere die Datei:                                                     "_t),
    At(5, 12, kLightCyan, " Zieldateiname                                                          "_t),
    At(24, 11, kLightGreen, " "_t),
};
// The copies done: the second row becomes a rule.
inline constexpr ScreenEntry kCopyRowsClosed[] = {
    Background(kRed),
    At(4, 12, kLightCyan, kStagingRule),
};
// Under the count of files made: the next step, or the choice to repeat.
inline constexpr ScreenEntry kStagingDone[] = {
    Line(14, kWhite, "            Bitte nun ESC drücken und die Datei INSTALL.BAT,             "_t),
    Line(15, kWhite, "                  im Verzeichnis C:\\SYSTEME starten.                     "_t),
    Label(kLabelEscCancelRed),
};
inline constexpr ScreenEntry kStagingFailed[] = {
    Line(14, kWhite, "                Die Installation mit ENTER wiederholen,                  "_t),
    Line(15, kWhite, "                       oder mit ESC abbrechen.                           "_t),
    Label(kLabelEscCancelRed),
    Label(kLabelEnterRepeat),
};

}  // namespace zw::pre_installer_screens
