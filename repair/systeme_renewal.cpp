// The renewal of C:\SYSTEME from the rescue floppy.
#include "repair/systeme_renewal.h"

#include "common/disk/catalogue.h"
#include "common/disk/dos_path.h"
#include "common/disk/file_ops.h"
#include "repair/counted_files.h"

namespace zw {

void RenewSystemeFromFloppy(Repair& r, int16_t& count) {
    const RememberedDirectory onA(r.pc, kDriveA), onC(r.pc, kDriveC);
    (void)r.pc.MakeDirectory(Asciiz(kDirSystemeC));
    if (ChangeDirectory(r.pc, kDirSystemeA).ok()) {
        Dta dta;
        for (DosResult found = r.pc.FindFirst(kDirSystemeAEntriesZ, 63, dta); found.ok();
             found = r.pc.FindNext(dta)) {
            if (dta.attribute & (kAttrDirectory | kAttrVolumeLabel)) continue;
            Text source, target;
            JoinPath(kDirSystemeA, dta.name, source);
            JoinPath(kDirSystemeC, dta.name, target);
            CountedCopy(r, source, target, count);
        }
    }
    // A search that fails is no answer: the copy is missing only when opening it says so.
    if (Exists(r.pc, kRepairCopied) || PresentOnOpen(r.pc, kRepairCopied)) {
        CountedDelete(r, kRepairInstalled, count);
        RenameIgnoringErrors(r.pc, kRepairCopied, kRepairInstalled);
    }
    onC.PutBack(r.pc);
    onA.PutBack(r.pc);
}

}  // namespace zw
