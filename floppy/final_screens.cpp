// Markers, the final screen and its key loop, the restart screen, the warm restart.
#include "floppy/final_screens.h"

#include "common/disk/catalogue.h"
#include "common/disk/marker_files.h"
#include "common/disk/rescue_floppy_check.h"
#include "common/disk_cache.h"
#include "common/restart.h"
#include "common/screen/key_wait.h"
#include "common/types.h"
#include "floppy/first_run_screens.h"

namespace zw {

namespace {

constexpr TextView kMarkerDirectories[] = {kDirSystemeC, kDirSystemeA};

void WriteMarkers(Machine& pc) {
    for (TextView directory : kMarkerDirectories) {
        WriteMarkerFile(pc, directory, kMarkerSuffix001, MarkerWriter::kFirstRun);
        WriteMarkerFile(pc, directory, kMarkerSuffixDat, MarkerWriter::kFirstRun);
    }
}

// ENTER goes on once drive A: is empty; ESC only says that there is no way back.
void WaitForFloppyOut(FirstRun& f) {
    Console& con = f.con;
    for (;;) {
        if (WaitForKey(con, kKeyEnter, kKeyEsc) == kKeyEsc) {
            DrawScreen(con, first_run_screens::kNoWayBack);
            continue;
        }
        const bool floppyIn = EnterDirectory(f.pc, kRootA).ok();
        (void)EnterDirectory(f.pc, f.startDirectory);
        if (!floppyIn) return;
        DrawScreen(con, first_run_screens::kFloppyStillIn);
    }
}

}  // namespace

void FinishAndRestart(FirstRun& f) {
    WriteMarkers(f.pc);
    const DiskCacheResult cache = DetectDiskCache(f.pc);
    DrawScreen(f.con, first_run_screens::kFinal);
    if (cache == kDiskCacheMultiplex || cache == kDiskCacheDevice)
        DrawScreen(f.con, first_run_screens::kFinalCacheNote);
    WaitForFloppyOut(f);
    DrawScreen(f.con, first_run_screens::kRestart);
    WarmRestart(f.pc);
}

}  // namespace zw
