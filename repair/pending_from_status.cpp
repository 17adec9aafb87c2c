// Stand-ins for the status side's routines, with the behaviour the actions rely on.
#include "repair/pending_from_status.h"

#include "common/disk/boot_sector.h"
#include "common/disk/boot_sector_files.h"
#include "common/disk/dos_path.h"
#include "common/disk/file_ops.h"

namespace zw {

OwnBootSectorResult WriteOwnBootSector(Repair& r, SystemCode system) {
    const TextView file = BootSectorFileOf(system);
    SetAttributesQuietly(r.pc, file, kAttrArchive);
    const DosResult opened = r.pc.OpenFile(Asciiz(file), kOpenRead);
    if (!opened.ok()) return kOwnBootSectorFileMissing;
    ReadExactlyOrEnd(r.pc, opened.ax, r.actionSector.bytes, kSectorSize);
    CloseOrEnd(r.pc, opened.ax);
    SetAttributesQuietly(r.pc, file, kAttrHidden | kAttrArchive);
    if (RecogniseSectorText(r.actionSector) != system) return kOwnBootSectorFileWrong;
    return WriteBootSectorVerified(r.pc, r.actionSector) ? kOwnBootSectorWritten
                                                         : kOwnBootSectorWriteFailed;
}

bool RenewAllowed(const Repair& r) {
    return (r.systemCode == kSystemWindows95 && r.backupState == kBackupsBoth) ||
           (r.systemCode == kSystemMsDos &&
            (r.backupState == kBackupsDos || r.backupState == kBackupsBoth));
}

bool UninstallAllowed(const Repair& r) { return r.dosSavesComplete == 1; }

}  // namespace zw
