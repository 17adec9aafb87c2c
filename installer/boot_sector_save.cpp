#include "installer/boot_sector_save.h"

#include "common/disk/boot_sector_files.h"
#include "common/disk/catalogue.h"
#include "common/disk/dos_path.h"
#include "common/disk/file_ops.h"

namespace zw {

namespace {
constexpr uint16_t kWriteFault = 29;
}  // namespace

void SaveBootSectorChecked(Installer& in) {
    Machine& pc = in.pc;
    if (SaveLiveBootSector(pc, in.sector, kInstallerSystemTexts, CreateFailureCodes::kAlways11) !=
        kBootFileOk)
        return;
    // Opened for reading only, the file keeps its read-only, hidden and system attributes.
    const DosResult opened = pc.OpenFile(Asciiz(kBootDosC), kOpenRead);
    if (!opened.ok()) EndWithIoError(pc, opened.ax);
    SectorBuffer saved;
    ReadExactlyOrEnd(pc, opened.ax, saved.bytes, kSectorSize);
    CloseOrEnd(pc, opened.ax);
    for (uint16_t i = 0; i < kSectorSize; ++i)
        if (saved.bytes[i] != in.sector.bytes[i]) EndWithIoError(pc, kWriteFault);
}

}  // namespace zw
