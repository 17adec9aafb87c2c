// Both guards draw the red message window with the ESC label of the installer.
#include "common/screen/start_guards.h"

#include "common/command_line.h"
#include "common/disk/catalogue.h"
#include "common/disk/dos_path.h"
#include "common/screen/cursor.h"
#include "common/screen/end_screen.h"
#include "common/screen/key_labels.h"
#include "common/screen/key_wait.h"
#include "common/screen/rule_line.h"
#include "common/screen/title_and_message_window.h"
#include "common/types.h"

namespace zw {

namespace {

[[noreturn]] void WaitForEscAndEnd(Machine& pc, Console& con, TextView endTitle) {
    DrawKeyLabel(con, kLabelEscCancelCyan);
    WaitForKey(con, kKeyEsc);
    CancelToEndScreen(pc, con, endTitle);
}

}  // namespace

void CheckInstallStart(Machine& pc, Console& con, InstallProgram program, TextView endTitle) {
    const uint8_t parameters = CountParameters(pc);
    if (program == InstallProgram::kFirstRun ? parameters == 2 : parameters >= 2) return;
    OpenMessageWindow(con, 16);
    WriteMessageLine(con, 8, 14, "  >>> BITTE STARTEN SIE DIE INSTALLATION MIT DER DATEI INSTALL.BAT. <<<  "_t);
    WriteMessageLine(con, 10, 11, kDoubleRule);
    WriteMessageLine(con, 12, 11, "    SOLLTE DIESE DATEI FEHLEN DANN DIE ANLAUFEN.EXE ERNEUT AUFRUFEN.     "_t);
    WriteMessageLine(con, 15, 15, "        Bitte ESC drücken und die datei INSTALL.BAT aufrufen !           "_t);
    WaitForEscAndEnd(pc, con, endTitle);
}

void CheckStartDirectory(Machine& pc, Console& con, TextView endTitle) {
    Text current;
    CurrentDirectory(pc, current);
    if (Equal(current, kDirSystemeC)) return;
    CursorOff(con);
    OpenMessageWindow(con, 16);
    WriteMessageLine(con, 8, 14, " >> BITTE STARTEN SIE DIE INSTALLATION NUR IM VERZEICHNIS C:\\SYSTEME. << "_t);
    WriteDirectoryLine(con, 9, 12, "    Aktuelles Verzeichnis = "_t, current);
    WriteMessageLine(con, 10, 11, kDoubleRule);
    WriteMessageLine(con, 11, 11, "    BITTE STARTEN SIE DIE INSTALLATION NUR MIT DER DATEI INSTALL.BAT.    "_t);
    WriteMessageLine(con, 12, 11, "                UND AUCH NUR IM VERZEICHNIS C:\\SYSTEME.                  "_t);
    WriteMessageLine(con, 13, 14, "      Bei Verzeichnisfehlern erst die Datei ANLAUFEN.EXE starten.        "_t);
    WriteMessageLine(con, 15, 15, "    Bitte ESC drücken und die datei C:\\SYSTEME\\INSTALL.BAT aufrufen !    "_t);
    WaitForEscAndEnd(pc, con, endTitle);
}

}  // namespace zw
