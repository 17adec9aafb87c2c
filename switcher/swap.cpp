// The swap tables come from the two sets' slots in catalogue order.
#include "switcher/swap.h"

#include "common/disk/catalogue.h"
#include "common/disk/file_ops.h"

namespace zw {

void SwapFileSets(Machine& pc, SystemCode chosen) {
    const bool toWin95 = chosen == kSystemWindows95;
    const Slot* leaving = toWin95 ? kDosSet : kW95Set;
    const uint8_t leavingCount = toWin95 ? kDosSlotCount : kW95SlotCount;
    const Slot* target = toWin95 ? kW95Set : kDosSet;
    const uint8_t targetCount = toWin95 ? kW95SlotCount : kDosSlotCount;
    for (uint8_t i = 0; i < leavingCount; ++i) RenameWithRetry(pc, leaving[i].live, leaving[i].parked);
    for (uint8_t i = 0; i < targetCount; ++i) RenameWithRetry(pc, target[i].parked, target[i].live);
}

}  // namespace zw
