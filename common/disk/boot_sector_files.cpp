// The boot-sector files C:\SYSTEME\BOOT-DOS.─── and BOOT-W95.───: exactly 512 bytes, a raw
// copy of one system's partition boot sector, moved in one call.
#include "common/disk/boot_sector_files.h"

#include "common/disk/catalogue.h"
#include "common/disk/dos_path.h"
#include "common/disk/file_ops.h"
#include "common/disk/replace_by_scratch.h"
#include "common/disk/scratch_guard.h"

namespace zw {

namespace {
constexpr uint8_t kAttrBootFileSaved = 39;  // read-only, hidden, system, archive
constexpr uint8_t kAttrBootFileUsed = 34;   // hidden, archive
}  // namespace

TextView BootSectorFileOf(SystemCode system) {
    return system == kSystemWindows95 ? kBootW95C : kBootDosC;
}

BootFileResult SaveLiveBootSector(Machine& pc, SectorBuffer& sector, const SystemTexts& texts,
                                  CreateFailureCodes codes) {
    Text remembered;
    CurrentDirectoryOf(pc, 2, remembered);

    Text systemText, versionText;
    const SystemCode code = RecogniseSystem(pc, sector, texts, systemText, versionText);
    if (code != kSystemWindows95 && code != kSystemMsDos) {
        (void)ChangeDirectory(pc, remembered);
        return kBootFileSystemNotRecognised;
    }

    const TextView file = BootSectorFileOf(code);
    if (!ChangeDirectory(pc, kDirSystemeC).ok()) {
        (void)pc.MakeDirectory(Asciiz(kDirSystemeC));
        (void)ChangeDirectory(pc, kDirSystemeC);
    }

    // The new sector goes under the scratch name and takes the file's place only once it is
    // whole on the disk: a cut leaves the old save, or the new one whole under one of the two
    // names, never a file created anew with its bytes not yet written.
    const bool existed = Exists(pc, file);
    if (existed) SetAttributesQuietly(pc, file, kAttrArchive);
    Text scratch;
    ScratchBeside(file, scratch);
    (void)Delete(pc, scratch);
    BootFileResult result = kBootFileOk;
    {
        const ScratchGuard guard(scratch);
        const DosResult created = pc.CreateFile(Asciiz(scratch), 0);
        if (created.ok()) {
            WriteExactlyOrEnd(pc, created.ax, sector.bytes, kSectorSize);
            CloseOrEnd(pc, created.ax);
        } else {
            result = existed || codes == CreateFailureCodes::kAlways11 ? kBootFileNotRecreated
                                                                       : kBootFileNotCreated;
        }
    }
    if (result == kBootFileOk) {
        ReplaceByScratch(pc, scratch, file);
        SetAttributesQuietly(pc, file, kAttrBootFileSaved);
    }
    (void)ChangeDirectory(pc, remembered);
    return result;
}

SavedSector LoadSavedBootSector(Machine& pc, SectorBuffer& sector, SystemCode system) {
    const TextView file = BootSectorFileOf(system);
    SetAttributesQuietly(pc, file, kAttrArchive);
    const DosResult opened = pc.OpenFile(Asciiz(file), kOpenRead);
    if (!opened.ok()) return SavedSector::kMissing;
    ReadExactlyOrEnd(pc, opened.ax, sector.bytes, kSectorSize);
    CloseOrEnd(pc, opened.ax);
    SetAttributesQuietly(pc, file, kAttrBootFileUsed);
    return RecogniseSectorText(sector) == system ? SavedSector::kLoaded
                                                 : SavedSector::kNotTheSystems;
}

BootFileResult LoadAndWriteTargetBootSector(Machine& pc, SectorBuffer& sector,
                                            SystemCode activeSystem, const SectorBuffer& original) {
    const SystemCode target = activeSystem == kSystemMsDos ? kSystemWindows95 : kSystemMsDos;
    if (LoadSavedBootSector(pc, sector, target) != SavedSector::kLoaded) return kBootFileNotOpened;
    return WriteBootSectorOrRestore(pc, sector, original) ? kBootFileOk : kBootSectorNotWritten;
}

}  // namespace zw
