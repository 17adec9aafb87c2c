// Directory recognition: later findings overwrite earlier ones, so with both pairs present
// drive D: is named.
#include "installer/directory_recognition.h"

#include "common/disk/catalogue.h"
#include "common/disk/dos_path.h"
#include "common/disk/file_ops.h"
#include "common/disk/rescue_floppy_check.h"

namespace zw {

namespace {

bool CanEnter(Machine& pc, TextView directory) { return ChangeDirectory(pc, directory).ok(); }

bool HoldsEntries(Machine& pc, TextView directory) {
    return CanEnter(pc, directory) && DirectoryHoldsEntries(pc, directory);
}

// Prepared when both trees exist, set up when Windows 95 has filled its COMMAND directory.
void LookForTrees(Machine& pc, TextView dos7, TextView win95, TextView command,
                  PriorInstallation prepared, PriorInstallation setUp, Directories& found) {
    if (!CanEnter(pc, dos7)) return;
    if (CanEnter(pc, win95)) found.prior = prepared;
    if (HoldsEntries(pc, command)) found.prior = setUp;
}

}  // namespace

Directories RecogniseDirectories(Machine& pc) {
    Text remembered;
    CurrentDirectory(pc, remembered);
    // The test changes the current directory of C: and D:; each drive gets its own back.
    Text rememberedD;
    const bool hasD = CurrentDirectoryOf(pc, 3, rememberedD);

    Directories found;
    found.baseValid = CanEnter(pc, kDirDos) && CanEnter(pc, kDirWindows);
    if (HoldsEntries(pc, kDirWindowsCommand)) {
        found.baseValid = false;
        found.windows95InWindows = true;
    }
    if (!found.windows95InWindows && found.baseValid) {
        LookForTrees(pc, kDirDos7C, kDirWin95C, kDirWin95CommandC, kPreparedOnC, kSetUpOnC, found);
        LookForTrees(pc, kDirDos7D, kDirWin95D, kDirWin95CommandD, kPreparedOnD, kSetUpOnD, found);
    }

    if (hasD) (void)ChangeDirectory(pc, rememberedD);
    (void)EnterDirectory(pc, remembered);
    return found;
}

}  // namespace zw
