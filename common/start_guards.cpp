// Both guards draw the red message window with the ESC label of the installer (tables in
// common/screen/start_guard_screens.h).
#include "common/start_guards.h"

#include "common/command_line.h"
#include "common/disk/catalogue.h"
#include "common/disk/dos_path.h"
#include "common/screen/end_screen.h"
#include "common/screen/key_wait.h"
#include "common/screen/start_guard_screens.h"
#include "common/screen/title_and_message_window.h"
#include "common/types.h"

namespace zw {

namespace {

namespace gs = start_guard_screens;

[[noreturn]] void WaitForEscAndEnd(Machine& pc, Console& con, TextView endTitle) {
    WaitForKey(con, kKeyEsc);
    CancelToEndScreen(pc, con, endTitle);
}

}  // namespace

void CheckInstallStart(Machine& pc, Console& con, InstallProgram program, TextView endTitle) {
    const uint8_t parameters = CountParameters(pc);
    if (program == InstallProgram::kFirstRun ? parameters == 2 : parameters >= 2) return;
    DrawScreen(con, gs::kWrongStart);
    WaitForEscAndEnd(pc, con, endTitle);
}

void CheckStartDirectory(Machine& pc, Console& con, TextView endTitle) {
    Text current;
    CurrentDirectory(pc, current);
    if (Equal(current, kDirSystemeC)) return;
    DrawScreen(con, gs::kWrongDirectory);
    WriteDirectoryLine(con, 9, kLightRed, "    Aktuelles Verzeichnis = "_t, current);
    DrawScreen(con, gs::kWrongDirectoryRest);
    WaitForEscAndEnd(pc, con, endTitle);
}

}  // namespace zw
