// The switch engine: the leaving Windows 95's sector saved, the switch marker, the target's
// sector, the target check with the swap or the recovery, the cache wait and the restart.
#include "switcher/switch_engine.h"

#include "common/disk/boot_sector_files.h"
#include "common/disk/catalogue.h"
#include "common/disk/dos_path.h"
#include "common/disk/system_recognition.h"
#include "common/disk/text_file.h"
#include "common/disk_cache.h"
#include "common/screen/key_wait.h"
#include "switcher/restart_screen.h"
#include "switcher/switch_recovery.h"
#include "switcher/switch_screens.h"

namespace zw {

void CarryOutSwitch(Switcher& s) {
    Machine& pc = s.pc;
    // A Ctrl-Break between two renames would leave a PC that starts neither system. The
    // section ends with the program or the restart.
    pc.EnterUnbreakableSection();
    const SectorBuffer sectorAtStart = s.sector;

    (void)ChangeDirectory(pc, kDirSystemeC);

    if (s.currentSystem == kSystemWindows95) {
        const BootFileResult saved = SaveLiveBootSector(pc, s.sector, kSwitcherSystemTexts);
        if (saved == kBootFileNotRecreated || saved == kBootFileNotCreated) {
            s.status = saved;
            ShowBootSectorErrorScreen(s, saved);
        }
    }

    s.cacheFlag = DetectDiskCache(pc);
    WriteTextFile(pc, kMarkerSwitch, kSwitchMarkerLine);

    const BootFileResult written =
        LoadAndWriteTargetBootSector(pc, s.sector, s.currentSystem, sectorAtStart);
    if (written != kBootFileOk) {
        s.status = written;
        ShowBootSectorErrorScreen(s, written);
    }

    s.targetMissing = VerifyTargetAndSwap(s);
    if (s.targetMissing == 1) {
        RecoverBootSector(s, sectorAtStart);
        WaitForKey(s.con, kKeyEnter);
        s.currentSystem =
            RecogniseSystem(pc, s.sector, kSwitcherSystemTexts, s.systemText, s.dosVersion);
    }

    if (s.cacheFlag != kNoDiskCache) ShowCacheWaitScreen(s);
    RestartIntoChosenSystem(s);
}

}  // namespace zw
