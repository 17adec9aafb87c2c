// The copy screen, the SYS call and the screen of a call MS-DOS refused.
#include "floppy/make_bootable.h"

#include "common/disk/catalogue.h"
#include "common/disk/dos_path.h"
#include "common/screen/end_screen.h"
#include "common/screen/key_wait.h"
#include "common/types.h"
#include "floppy/first_run_screens.h"

namespace zw {

namespace {

[[noreturn]] void ShowSysFailure(FirstRun& f) {
    Console& con = f.con;
    f.pc.SetCtrlBreak(true);
    DrawScreen(con, first_run_screens::kSysFailure);
    WaitForKey(con, kKeyEsc);
    CancelToEndScreen(f.pc, con, kFirstRunEndTitle);
}

}  // namespace

void DrawCopyScreen(Console& con) { DrawScreen(con, first_run_screens::kCopyScreen); }

void MakeFloppyBootable(FirstRun& f) {
    Console& con = f.con;
    DrawCopyScreen(con);
    DrawScreen(con, first_run_screens::kBootSectorLine);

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
