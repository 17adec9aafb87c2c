// INSTALL.BAT through the staging's scratch file, so it is never left with only some lines.
#include "preinstall/install_bat.h"

#include "common/disk/dos_path.h"
#include "common/disk/file_ops.h"
#include "common/disk/replace_by_scratch.h"
#include "common/disk/scratch_guard.h"
#include "preinstall/installation_files.h"

namespace zw {

void WriteInstallBat(Machine& pc) {
    SetAttributesQuietly(pc, kStagingScratch, kAttrArchive);
    // Without C:\SYSTEME (C:\ could not be made current) there is nothing to write into:
    // the missing INSTALL.BAT shows in the final count.
    const DosResult created = pc.CreateFile(Asciiz(kStagingScratch), 0);
    if (!created.ok()) return;
    {
        const ScratchGuard guard(kStagingScratch);
        Text line;
        for (TextView text : kInstallBatLines) {
            line.Assign(text);
            line.AppendTruncating("\r\n"_t);
            WriteExactlyOrEnd(pc, created.ax, line.data(), line.size());
        }
        CloseOrEnd(pc, created.ax);
    }
    ReplaceByScratch(pc, kStagingScratch, kInstallBat);
    SetAttributesQuietly(pc, kInstallBat, kAttrArchive);
}

}  // namespace zw
