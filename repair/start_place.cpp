// The start-place check: the data drive is the start directory's drive; on A: the diskette
// must take a scratch directory, since every repair writes to it or needs it unchanged.
#include "repair/start_place.h"

#include "common/disk/catalogue.h"
#include "common/disk/dos_path.h"
#include "common/disk/floppy_check.h"
#include "common/screen/key_wait.h"
#include "repair/repair_screens.h"
#include "repair/repair_titles.h"

namespace zw {

namespace {

bool IsAcceptablePlace(TextView directory) {
    return Equal(directory, kDirSystemeA) || Equal(directory, kDirSystemeC) ||
           Equal(directory, kRootA);
}

[[noreturn]] void ShowWrongPlace(Repair& r) {
    Console& con = r.con;
    DrawScreen(con, repair_screens::kWrongPlace);
    WaitForKey(con, kKeyEsc);
    EndRepair(r);
}

// The diskette cannot be tested: none in the drive, or it is write-protected.
void ShowDisketteProblem(Console& con, bool noDiskette) {
    namespace rs = repair_screens;
    DrawScreen(con, rs::kDisketteProblem, noDiskette ? &rs::kNoDiskette : &rs::kWriteProtected);
}

}  // namespace

void CheckRepairStart(Repair& r) {
    for (;;) {
        CurrentDirectory(r.pc, r.startDirectory);
        if (!IsAcceptablePlace(r.startDirectory)) ShowWrongPlace(r);
        r.dataDrive = r.startDirectory[0];
        if (r.dataDrive != 'A') return;

        bool noDiskette = !DisketteInDriveA(r.pc);
        bool writable = false;
        if (!noDiskette) {
            writable = r.pc.MakeDirectory(kDirWriteProbeAZ).ok();
            (void)r.pc.RemoveDirectory(kDirWriteProbeAZ);
        }
        (void)ChangeDirectory(r.pc, r.startDirectory);
        if (writable) return;
        ShowDisketteProblem(r.con, noDiskette);
        if (WaitForKey(r.con, kKeyEsc, kKeySpace) == kKeyEsc) EndRepair(r);
    }
}

}  // namespace zw
