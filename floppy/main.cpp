// The rescue floppy builder's main sequence: start checks, the floppy request and test, SYS,
// the floppy's files and the substitute pair, the markers, the final screen and the restart.
#include "common/command_line.h"
#include "common/disk/catalogue.h"
#include "common/disk/dos_path.h"
#include "common/screen/cursor.h"
#include "common/screen/title_and_message_window.h"
#include "common/start_guards.h"
#include "floppy/erstlauf.h"
#include "floppy/final_screens.h"
#include "floppy/first_run.h"
#include "floppy/floppy_files.h"
#include "floppy/floppy_request.h"
#include "floppy/make_bootable.h"

namespace zw {

namespace {

// MS-DOS 3 to 6 all count as one code; any other major version keeps its own.
uint8_t VersionCode(Machine& pc) {
    const uint8_t major = static_cast<uint8_t>(pc.GetVersion() & 0xFF);
    return major >= 3 && major <= 6 ? kVersionCodeMsDos : major;
}

}  // namespace

void RunErstlauf(Machine& pc) {
    FirstRun f(pc);

    if (CountParameters(pc) != 2) {
        CursorOff(f.con);
        ShowTitleBar(f.con, kFirstRunTitle);
        CheckInstallStart(pc, f.con, InstallProgram::kFirstRun, kFirstRunEndTitle);
    }
    pc.SetCtrlBreak(false);
    CurrentDirectory(pc, f.startDirectory);
    if (!Equal(f.startDirectory, kDirSystemeC)) {
        ShowTitleBar(f.con, kFirstRunTitle);
        CheckStartDirectory(pc, f.con, kFirstRunEndTitle);
    }
    CursorOff(f.con);
    ShowTitleBar(f.con, kFirstRunTitle);
    f.versionCode = VersionCode(pc);

    RequestNewFloppy(f);
    MakeFloppyBootable(f);
    WriteFloppyFiles(f);
    if (f.copies < kCopiesNeeded) {
        CursorOn(f.con);
        EndProgram(pc, kFirstRunTooFewCopies);
    }
    FinishAndRestart(f);
}

}  // namespace zw
