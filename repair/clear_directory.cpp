// ClearDirectory and the deletion of a directory's plain files.
#include "repair/clear_directory.h"

#include "common/disk/catalogue.h"
#include "common/disk/dos_path.h"
#include "common/disk/file_ops.h"

namespace zw {

void DeletePlainFiles(Machine& pc, TextView directory) {
    Text pattern;
    pattern.Assign(directory);
    pattern.AppendTruncating(kAllEntries);
    Dta dta;
    for (DosResult found = pc.FindFirst(Asciiz(pattern), 63, dta); found.ok(); found = pc.FindNext(dta)) {
        if (dta.attribute & (kAttrDirectory | kAttrVolumeLabel)) continue;
        Text file;
        file.Assign(directory);
        file.AppendTruncating('\\');
        file.AppendTruncating(dta.name);
        (void)Delete(pc, file);
    }
}

void ClearDirectory(Machine& pc, TextView path) {
    const uint8_t drive = static_cast<uint8_t>((path[0] | 0x20) - 'a');
    const RememberedDirectory remembered(pc, drive);
    // The recycle bins are hidden and system; 0 and then 16 leave a plain directory.
    SetAttributesQuietly(pc, path, 0);
    SetAttributesQuietly(pc, path, kAttrDirectory);
    if (ChangeDirectory(pc, path).ok()) DeletePlainFiles(pc, path);
    Text parent;
    for (uint8_t i = 0; i < 3; ++i) parent.AppendTruncating(path[i]);
    (void)ChangeDirectory(pc, parent);
    (void)pc.RemoveDirectory(Asciiz(path));
    remembered.PutBack(pc);
}

}  // namespace zw
