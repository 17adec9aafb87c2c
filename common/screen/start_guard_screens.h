// The start guards' screens as tables (common/screen/screen_table.h): the install start
// without INSTALL.BAT's parameters, and the start from a directory other than C:\SYSTEME,
// whose row 9 names the current one between its two tables.
#pragma once

#include "common/screen/rule_line.h"
#include "common/screen/screen_table.h"

namespace zw::start_guard_screens {

using namespace screen;
// The catalogue has a Slot of its own.
using screen::Slot;

inline constexpr ScreenEntry kWrongStart[] = {
    MessageWindow(16),
    Line(8, kYellow, "  >>> BITTE STARTEN SIE DIE INSTALLATION MIT DER DATEI INSTALL.BAT. <<<  "_t),
    Line(10, kLightCyan, kDoubleRule),
    Line(12, kLightCyan, "    SOLLTE DIESE DATEI FEHLEN DANN DIE ANLAUFEN.EXE ERNEUT AUFRUFEN.     "_t),
    Line(15, kWhite, "        Bitte ESC drücken und die datei INSTALL.BAT aufrufen !           "_t),
    Label(kLabelEscCancelCyan),
};
inline constexpr ScreenEntry kWrongDirectory[] = {
    CursorOff(),
    MessageWindow(16),
    Line(8, kYellow, " >> BITTE STARTEN SIE DIE INSTALLATION NUR IM VERZEICHNIS C:\\SYSTEME. << "_t),
};
inline constexpr ScreenEntry kWrongDirectoryRest[] = {
    Line(10, kLightCyan, kDoubleRule),
    Line(11, kLightCyan, "    BITTE STARTEN SIE DIE INSTALLATION NUR MIT DER DATEI INSTALL.BAT.    "_t),
    Line(12, kLightCyan, "                UND AUCH NUR IM VERZEICHNIS C:\\SYSTEME.                  "_t),
    Line(13, kYellow, "      Bei Verzeichnisfehlern erst die Datei ANLAUFEN.EXE starten.        "_t),
    Line(15, kWhite, "    Bitte ESC drücken und die datei C:\\SYSTEME\\INSTALL.BAT aufrufen !    "_t),
    Label(kLabelEscCancelCyan),
};

}  // namespace zw::start_guard_screens
