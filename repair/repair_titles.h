// The repair program's title bar and end-screen texts.
#pragma once

#include "common/screen/end_screen.h"
#include "common/text.h"
#include "repair/repair.h"

namespace zw {

inline constexpr TextView kRepairTitle =
    "SCHNELLE DATENREPARATUR UND DEINSTALLATION FÜR PC-ZWEIWELT."_t;
inline constexpr TextView kRepairEndTitle =
    " >>  SCHNELLE DATENREPARATUR UND DEINSTALLATION FÜR PC-ZWEIWELT.  <<"_t;

// Every orderly end: Ctrl-Break checking back on, the end screen, status 101.
[[noreturn]] inline void EndRepair(Repair& r) {
    r.pc.SetCtrlBreak(true);
    ShowEndScreen(r.pc, r.con, kRepairEndTitle);
}

// The end after ESC on a warning: the screen cleared to light grey on black first.
[[noreturn]] inline void CancelRepair(Repair& r) {
    r.pc.SetCtrlBreak(true);
    CancelToEndScreen(r.pc, r.con, kRepairEndTitle);
}

}  // namespace zw
