// The pre-installer's title bars and end title, and its two ways to end after ESC.
#pragma once

#include "common/screen/cursor.h"
#include "common/screen/end_screen.h"
#include "common/screen/palette.h"
#include "common/text.h"
#include "preinstall/pre_installer.h"

namespace zw {

inline constexpr TextView kPreInstallerTitle =
    " INSTALLATIONSVORBEREITUNG FÜR DIE DATEIEN VON PC-ZWEIWELT"_t;
inline constexpr TextView kInformationTitle =
    " BENUTZUNG VON PC-ZWEIWELT FÜR LIZENZIERTE BETRIEBSSYSTEME"_t;
inline constexpr TextView kPreInstallerEndTitle =
    "INSTALLATIONS-ANLAUFENDATEI FÜR DIE INSTALLATION VON ZWEIWELTDATEIEN."_t;

// Exit status of the information screens' ESC: the user leaves to get another version.
inline constexpr uint8_t kExitOtherVersion = 100;

// ESC on a screen with " ESC = Abbruch ": Ctrl-Break checking on again, the end screen
// (status 101).
[[noreturn]] inline void CancelPreInstaller(PreInstaller& p) {
    p.pc.SetCtrlBreak(true);
    CancelToEndScreen(p.pc, p.con, kPreInstallerEndTitle);
}

// ESC on the information screens: the screen cleared to black, status 100.
[[noreturn]] inline void LeaveForOtherVersion(PreInstaller& p) {
    p.pc.SetCtrlBreak(true);
    CursorOn(p.con);
    p.con.SetWindow(1, 1, 80, 25);
    p.con.SetBackground(kBlack);
    p.con.SetTextColor(kLightGrey);
    p.con.ClearWindow();
    EndProgram(p.pc, kExitOtherVersion);
}

}  // namespace zw
