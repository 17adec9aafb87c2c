// A directory is present when it can be made the current one; its drive's current directory
// is put back at once, since the staging copies from the directory the program started in.
#include "preinstall/machine_tests.h"

#include "common/disk/catalogue.h"
#include "common/disk/dos_path.h"
#include "common/disk/system_recognition.h"
#include "preinstall/installation_markers.h"

namespace zw {

namespace {

bool DirectoryPresent(Machine& pc, TextView path) {
    const RememberedDirectory before(pc, static_cast<uint8_t>(path[0] - 'A'));
    const bool present = ChangeDirectory(pc, path).ok();
    before.PutBack(pc);
    return present;
}

// The first MS-DOS that Windows 95 brings is 7.
constexpr uint8_t kLastOwnDosMajor = 6;

}  // namespace

void RunMachineTests(PreInstaller& p) {
    p.dosPresent = DirectoryPresent(p.pc, kDirDos);
    if (DirectoryPresent(p.pc, kDirWindowsCommand)) p.windowsState = kWindows95Tree;
    else if (DirectoryPresent(p.pc, kDirWindows)) p.windowsState = kWindows3;
    else p.windowsState = kNoWindows;
    p.systemePresent = DirectoryPresent(p.pc, kDirSystemeC);
    p.markerPresent = MarkerLevel(p.pc) != 0;
    p.earlierTarget = EarlierTargetDrive(p.pc);
    p.dosMajor = static_cast<uint8_t>(p.pc.GetVersion() & 0xFF);
    DosVersionText(p.pc, p.dosVersion);

    p.errorCount = 0;
    if (p.dosMajor > kLastOwnDosMajor) ++p.errorCount;
    if (!p.dosPresent) ++p.errorCount;
    if (p.windowsState != kWindows3) ++p.errorCount;  // none, or a Windows 95 tree
}

}  // namespace zw
