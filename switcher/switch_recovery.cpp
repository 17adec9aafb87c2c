// The target check and the boot-sector recovery.
#include "switcher/switch_recovery.h"

#include "common/disk/boot_sector_files.h"
#include "common/disk/completeness.h"
#include "common/disk/system_recognition.h"
#include "switcher/swap.h"
#include "switcher/switch_screens.h"

namespace zw {

uint8_t VerifyTargetAndSwap(Switcher& s) {
    const uint8_t missing = s.chosenSystem == kSystemWindows95 ? CountParkedW95Set(s.pc)
                                                                : CountParkedDosSet(s.pc);
    if (missing == 0) {
        SwapFileSets(s.pc, s.chosenSystem);
        return 0;
    }
    ShowMissingTargetScreen(s, s.chosenSystem);
    return 1;
}

void RecoverBootSector(Switcher& s, const SectorBuffer& sectorAtStart) {
    Machine& pc = s.pc;
    uint8_t liveSet = 0;
    if (CountParkedDosSet(pc) == 0) liveSet = kSystemWindows95;
    if (CountParkedW95Set(pc) == 0) liveSet = kSystemMsDos;
    Text systemText, versionText;
    const SystemCode onDisk = RecogniseSystem(pc, s.sector, kSwitcherSystemTexts, systemText,
                                              versionText);
    const SectorBuffer now = s.sector;

    BootFileResult result = kBootFileOk;
    if (liveSet == kSystemWindows95)
        result = LoadAndWriteTargetBootSector(pc, s.sector, kSystemMsDos, now);
    else if (liveSet == kSystemMsDos && onDisk != kSystemMsDos)
        result = LoadAndWriteTargetBootSector(pc, s.sector, kSystemWindows95, now);
    else if (liveSet == 0 && !WriteBootSectorOrRestore(pc, sectorAtStart, now))
        result = kBootSectorNotWritten;
    // A file that cannot be opened or holds no such sector leaves the sector as it is.
    if (result == kBootSectorNotWritten) ShowBootSectorErrorScreen(s, result);
}

}  // namespace zw
