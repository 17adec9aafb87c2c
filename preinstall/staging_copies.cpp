// Each copy goes through the staging's scratch file: the target is deleted first, the source
// copied to the scratch file, and the whole copy renamed into the target's place.
#include "preinstall/staging_copies.h"

#include "common/disk/block_copy.h"
#include "common/disk/catalogue.h"
#include "common/disk/dos_path.h"
#include "common/disk/file_ops.h"
#include "common/disk/replace_by_scratch.h"
#include "common/disk/rescue_floppy_check.h"
#include "common/disk/scratch_guard.h"
#include "preinstall/file_list_check.h"
#include "preinstall/installation_files.h"
#include "preinstall/same_file.h"
#include "preinstall/staging_screens.h"

namespace zw {

bool StageCopy(Machine& pc, TextView source, TextView target) {
    // Deleting the target would delete the source: the file stays as it is.
    if (SameFile(source, target)) return Exists(pc, target);
    // A search that fails is no answer: the source is missing only when opening it says so,
    // and then the target stays as it is.
    Dta found;
    const bool searched = Found(pc, source, found);
    if (searched || PresentOnOpen(pc, source)) {
        (void)Delete(pc, target);
        CopyKnown known;
        known.source = &found;
        // Attributes 32 before the open. Once given, nothing after takes them away: the copy
        // only reads the source, and only a failed change is made again at the end.
        const bool archived = pc.SetAttributes(Asciiz(source), kAttrArchive).ok();
        {
            const ScratchGuard guard(kStagingScratch);
            (void)BlockCopy(pc, source, kStagingScratch, nullptr, SourceAttributes::kLeave,
                            searched ? &known : nullptr);
        }
        // The target is the scratch file's create, attributes 32, by rename or copy; a rename
        // that took is the answer a search for the target would give.
        const bool renamed = ReplaceByScratch(pc, kStagingScratch, target);
        if (!archived) SetAttributesQuietly(pc, source, kAttrArchive);
        if (renamed) return true;
    }
    return Exists(pc, target);
}

uint8_t CopyInstallationFiles(PreInstaller& p, TextView sourceDirectory) {
    Text remembered;
    CurrentDirectory(p.pc, remembered);
    uint8_t counter = 0;
    if (EnterDirectory(p.pc, kRootC).ok()) {
        (void)p.pc.MakeDirectory(Asciiz(kDirSystemeC));
        Text source;
        for (const InstallationFile& file : kInstallationFiles) {
            SourcePath(sourceDirectory, file.name, source);
            ShowCopyStep(p.con, counter, source, file.target);
            if (StageCopy(p.pc, source, file.target)) ++counter;
        }
    }
    (void)EnterDirectory(p.pc, remembered);
    return counter;
}

}  // namespace zw
