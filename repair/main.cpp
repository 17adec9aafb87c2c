// The repair program's start sequence, then the status screen until the user leaves.
#include "common/disk/dos_path.h"
#include "common/screen/cursor.h"
#include "common/screen/frames.h"
#include "common/screen/title_and_message_window.h"
#include "repair/directory_recognition.h"
#include "repair/boot_sector_precheck.h"
#include "repair/repair.h"
#include "repair/repair_titles.h"
#include "repair/reparier.h"
#include "repair/start_place.h"
#include "repair/start_warnings.h"
#include "repair/status_screen.h"

namespace zw {

void RunReparier(Machine& pc) {
    Repair r(pc);
    r.preTestSector.Zero();
    r.actionSector.Zero();
    CursorOff(r.con);
    // Off for the whole run: a Ctrl-Break in the middle of a repair would leave half of it.
    pc.SetCtrlBreak(false);
    SetFullScreenWindow(r.con);

    CheckDiskCacheAtStart(r);
    ShowTitleBar(r.con, kRepairTitle);
    CheckRepairStart(r);
    CheckDblspaceAtStart(r);
    r.dirState = RecogniseRepairDirectories(pc);
    ShowPreTest(r, kPreTestAtStart);

    CurrentDirectory(pc, r.reportDirectory);
    ShowTitleBar(r.con, kRepairTitle);
    RunStatusScreen(r);
}

}  // namespace zw
