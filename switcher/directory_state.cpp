// The directory state of the switcher's start check.
#include "switcher/directory_state.h"

#include "common/disk/catalogue.h"
#include "common/disk/dos_path.h"
#include "common/disk/file_ops.h"

namespace zw {

namespace {
bool CanEnter(Machine& pc, TextView directory) { return ChangeDirectory(pc, directory).ok(); }

bool SetUpIn(Machine& pc, TextView commandDirectory) {
    return CanEnter(pc, commandDirectory) && DirectoryHoldsEntries(pc, commandDirectory);
}

// Which tree exists: 1 prepared on C:, 3 set up on C:, 2 and 4 the same on D:.
uint8_t TreeFound(Machine& pc) {
    uint8_t tree = 0;
    if (CanEnter(pc, kDirDos7C) && CanEnter(pc, kDirWin95C))
        tree = SetUpIn(pc, kDirWin95CommandC) ? 3 : 1;
    // D: is looked at after C:, so trees on both drives give the D: result.
    if (CanEnter(pc, kDirDos7D) && CanEnter(pc, kDirWin95D))
        tree = SetUpIn(pc, kDirWin95CommandD) ? 4 : 2;
    return tree;
}
}  // namespace

DirectoryState DetermineDirectoryState(Machine& pc) {
    // The look at D:'s trees changes D:'s own current directory; the rest of AUTOEXEC.BAT
    // finds D: as it was.
    const RememberedDirectory onD(pc, kDriveD);
    uint8_t base = CanEnter(pc, kDirDos) && CanEnter(pc, kDirWindows) ? 1 : 0;
    bool win95InWindows = false;
    if (SetUpIn(pc, kDirWindowsCommand)) {
        base = 0;
        win95InWindows = true;
    }
    const uint8_t tree = !win95InWindows && base == 1 ? TreeFound(pc) : 0;

    DirectoryState state = kDirsMissing;
    if (tree == 0 && base == 1) state = kNotInstalled;
    else if (tree == 0 && win95InWindows) state = kWin95InWindows;
    else if (base == 1) state = static_cast<DirectoryState>(tree + 2);  // trees 1..4 give states 3..6

    (void)ChangeDirectory(pc, kRootC);
    onD.PutBack(pc);
    return state;
}

}  // namespace zw
