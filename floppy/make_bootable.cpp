// The copy screen, the SYS call and the screen of a call MS-DOS refused.
#include "floppy/make_bootable.h"

#include "common/disk/dos_path.h"
#include "common/screen/cursor.h"
#include "common/screen/end_screen.h"
#include "common/screen/key_labels.h"
#include "common/screen/key_wait.h"
#include "common/screen/rule_line.h"
#include "common/screen/title_and_message_window.h"
#include "common/screen/write_at.h"
#include "common/types.h"

namespace zw {

namespace {

constexpr uint8_t kBlink = 16;

[[noreturn]] void ShowSysFailure(FirstRun& f) {
    Console& con = f.con;
    f.pc.SetCtrlBreak(true);
    OpenMessageWindow(con, 16);
    WriteMessageLine(con, 10, 14, kDoubleRule);
    WriteMessageLine(con, 8, 14, "    >>> DIE ZWEIWELT-NOTSTARTDISKETTE KONNTE NICHT ERZEUGT WERDEN <<<    "_t);
    WriteMessageLine(con, 11, 14, "                 DER UNTERE FREIE SPEICHER IST ZU KLEIN.                 "_t);
    WriteMessageLine(con, 12, 11, "  BENUTZEN SIE DAS PROGRAMM MEMFIX VOM GLEICHEN AUTOR UND KONFIGURIEREN  "_t);
    WriteMessageLine(con, 13, 11, "   SIE IHREN PC ERST MAL NEU UNTER MS-DOS, SO WIRD ER AUCH SCHNELLER.    "_t);
    WriteMessageLine(con, 15, 15, "             Den PC-Systemtest mit der ESC-Taste abbrechen...            "_t);
    ClearKeyBand(con);
    DrawKeyLabel(con, kLabelEscCancel);
    WaitForKey(con, kKeyEsc);
    CancelToEndScreen(f.pc, con, kFirstRunEndTitle);
}

}  // namespace

void DrawCopyScreen(Console& con) {
    OpenMessageWindow(con, 16);
    WriteMessageLine(con, 8, 14, "         >>>> ANLEGEN EINER NEUEN ZWEIWELT-NOTSTARTDISKETTE <<<<         "_t);
    WriteMessageLine(con, 10, 11, kDoubleRule);
    WriteMessageLine(con, 12, 11, "┌───────────────────────────────────────────────────────────────────────┐"_t);
    WriteMessageLine(con, 13, 11, "│                                                                       │"_t);
    WriteMessageLine(con, 14, 11, "└───────────────────────────────────────────────────────────────────────┘"_t);
    CursorOff(con);
    WriteMessageLine(con, 15, 14, "    >> ALLE UNBEDINGT NÖTIGEN MS-DOS-SYSTEMDATEIEN WERDEN KOPIERT. <<    "_t);
    WriteMessageLine(con, 9, 15, "        Bitte den Kopiervorgang abwarten und keine Taste drücken.        "_t);
}

void MakeFloppyBootable(FirstRun& f) {
    Console& con = f.con;
    DrawCopyScreen(con);
    WriteAt(con, 5, 11, 11, " Kopiere die Datei :                                               "_t);
    WriteAt(con, 26, 11, 15 + kBlink, "Schreibe den Bootsektor auf A:"_t);

    // Blue on blue: whatever the command writes stays out of sight.
    con.SetWindow(1, 18, 80, 23);
    con.SetBackground(1);
    con.SetTextColor(1);
    con.ClearWindow();
    const DosResult sys = f.pc.Execute(Asciiz(kCommandInterpreter), Asciiz(kSysCommandLine));
    if (!sys.ok()) ShowSysFailure(f);

    con.SetTextColor(10);
    con.Write(" OK.. !"_t);
    DrawCopyScreen(con);
}

}  // namespace zw
