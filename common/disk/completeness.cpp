// Counting missing files of the boot-file sets.
#include "common/disk/completeness.h"

#include "common/disk/file_ops.h"

namespace zw {

namespace {

using SlotName = TextView Slot::*;

// skipSlots: bit n set leaves slot n+1 out of the count.
uint8_t CountMissing(Machine& pc, TextView bootFile, const Slot* slots, uint8_t slotCount,
                     SlotName name, uint8_t skipSlots = 0) {
    uint8_t missing = Exists(pc, bootFile) ? 0 : 1;
    for (uint8_t i = 0; i < slotCount; ++i) {
        if (skipSlots & (1u << i)) continue;
        if (!SlotFilePresent(pc, slots[i].*name, slots[i].optional)) ++missing;
    }
    return missing;
}

// COMMAND.DOS, MSDOS.DOS and IO.DOS belong to Windows 95's set-up, not to the parked count
// at start.
constexpr uint8_t kSkipWin95KeptFiles = 0b0011100;

}  // namespace

bool SlotFilePresent(Machine& pc, TextView file, bool optional) {
    if (Exists(pc, file)) return true;
    if (!optional) return false;
    Text marker;
    ReserveMarkerOf(file, marker);
    return Exists(pc, marker);
}

void ReserveMarkerOf(TextView file, Text& out) {
    out.Assign(file);
    out.AppendTruncating('R');
}

uint8_t CountParkedDosSet(Machine& pc) {
    return CountMissing(pc, kBootDosC, kDosSet, kDosSlotCount, &Slot::parked);
}

uint8_t CountParkedW95Set(Machine& pc) {
    return CountMissing(pc, kBootW95C, kW95Set, kW95SlotCount, &Slot::parked);
}

uint8_t CountInactiveSetAtStart(Machine& pc, SystemCode activeSystem) {
    if (activeSystem == kSystemWindows95)
        return CountMissing(pc, kBootDosC, kDosSet, kDosSlotCount, &Slot::parked,
                            kSkipWin95KeptFiles);
    return CountParkedW95Set(pc);
}

uint8_t CountActiveBackups(Machine& pc, SystemCode activeSystem) {
    if (activeSystem == kSystemWindows95)
        return CountMissing(pc, kBootW95C, kW95Set, kW95SlotCount, &Slot::backup);
    return CountMissing(pc, kBootDosC, kDosSet, kDosSlotCount, &Slot::backup);
}

uint8_t CountWin95DosFilesPresent(Machine& pc) {
    const TextView files[] = {kConfigDos, kAutoexecDos, kCommandDos, kIoDos, kMsdosDos};
    uint8_t present = 0;
    for (TextView file : files)
        if (Exists(pc, file)) ++present;
    return present;
}

}  // namespace zw
