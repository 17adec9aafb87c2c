// Sizes are counted in thousands of bytes, so a diskette with less than 1000 bytes in use
// counts as empty.
#include "common/disk/rescue_floppy_check.h"

#include "common/disk/catalogue.h"
#include "common/disk/dos_path.h"
#include "common/disk/floppy_check.h"

namespace zw {

namespace {

// A:\TX1 made and removed again; the error of making it, 0 when it was made. One that exists
// already makes the test fail, and is removed all the same, so the next try passes.
uint16_t ScratchDirectoryError(Machine& pc) {
    const DosResult made = pc.MakeDirectory(kDirWriteProbeAZ);
    (void)pc.RemoveDirectory(kDirWriteProbeAZ);
    return made.ok() ? 0 : made.error();
}

}  // namespace

DosResult EnterDirectory(Machine& pc, TextView path) {
    const DosResult changed = ChangeDirectory(pc, path);
    if (changed.ok() && path.size() >= 2 && path[1] == ':')
        pc.SetCurrentDrive(static_cast<uint8_t>((path[0] | 0x20) - 'a'));
    return changed;
}

uint8_t CheckDriveA(Machine& pc, uint8_t mode, uint16_t& usedKb) {
    if (!DisketteInDriveA(pc)) return mode == kRescueFloppyMode ? kFloppyNotRescue : kFloppyNone;
    pc.SetCurrentDrive(0);
    if (mode == kRescueFloppyMode) {
        if (!EnterDirectory(pc, kDirSystemeA).ok()) return kFloppyNotRescue;
    } else {
        const Regs r = pc.GetDiskFreeData(1);  // A:
        const uint32_t cluster = uint32_t{r.ax} * r.cx;
        const uint32_t total = cluster * r.dx / 1000, free = cluster * r.bx / 1000;
        if (total > free) {
            usedKb = static_cast<uint16_t>(total - free);
            return kFloppyNotEmpty;
        }
    }
    // A write-protected diskette fails through the critical-error handler (19, or 83 once it
    // answered "fail"); any other refusal is a diskette without room for a directory.
    const uint16_t error = ScratchDirectoryError(pc);
    if (error == 0) return 0;
    return error == kErrWriteProtected || error == kErrFailOnInt24 ? kFloppyWriteProtected : kFloppyFull;
}

}  // namespace zw
