// The saved data of the data drive, under the floppy names on A: and the backup names on C:.
#include "repair/saved_data.h"

#include "common/disk/catalogue.h"
#include "common/disk/completeness.h"
#include "common/disk/file_ops.h"

namespace zw {

void SavedDataPath(const Repair& r, TextView name, Text& out) {
    out.Clear();
    out.AppendTruncating(r.dataDrive);
    out.AppendTruncating(kJoined<kStoredText<":">, kTreeSysteme, kBackslash>);
    out.AppendTruncating(name);
}

bool SavedDataExists(Repair& r, TextView name) {
    Text path;
    SavedDataPath(r, name, path);
    return Exists(r.pc, path);
}

bool SavedBootSectorFileExists(Repair& r, TextView name) {
    Text path;
    SavedDataPath(r, name, path);
    uint32_t size = 0;
    return FoundWithSize(r.pc, path, size) && size == kSectorSize;
}

uint8_t CountMissingSaves(Repair& r, SystemCode set) {
    const bool dos = set == kSystemMsDos;
    const Slot* slots = dos ? kDosSet : kW95Set;
    const uint8_t count = dos ? kDosSlotCount : kW95SlotCount;
    uint8_t missing = 0;
    for (uint8_t i = 0; i < count; ++i) {
        const TextView file = r.dataDrive == 'A' ? slots[i].floppy : slots[i].backup;
        if (!SlotFilePresent(r.pc, file, slots[i].optional)) ++missing;
    }
    return missing;
}

}  // namespace zw
