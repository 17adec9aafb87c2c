// Writing a system's own saved boot sector. The file is read as the switch reads it, and the
// sector must be recognised as that system's before it goes on the disk: zeros, text or the
// other system's sector would leave a PC that cannot start.
#include "repair/own_boot_sector.h"

#include "common/disk/boot_sector_files.h"
#include "common/screen/key_wait.h"
#include "repair/repair_screens.h"

namespace zw {

namespace {

namespace rs = repair_screens;

void WriteRow13(Console& con, OwnBootSectorResult result, SystemCode system) {
    const TextView why = OwnBootSectorLine(result, system);
    DrawScreen(con, result == kOwnBootSectorWritten ? rs::kSectorWritten : rs::kSectorNotWritten, &why);
}

void WriteRow15(Console& con, TextView text) { DrawScreen(con, rs::kSectorAdvice, &text); }

}  // namespace

TextView OwnBootSectorLine(OwnBootSectorResult result, SystemCode system) {
    const bool w95 = system == kSystemWindows95;
    switch (result) {
        case kOwnBootSectorWritten:
            return "     UND DER BOOTSEKTOR DER FESTPLATTE WURDE AUCH NEU GESCHRIEBEN.!    "_t;
        case kOwnBootSectorFileMissing:
            return w95 ? " DER BOOTSEKTOR WURDE NICHT ERNEUERT, DIE DATEI BOOT-W95.─── FEHLT ??? "_t
                       : " DER BOOTSEKTOR WURDE NICHT ERNEUERT, DIE DATEI BOOT-DOS.─── FEHLT ??? "_t;
        case kOwnBootSectorWriteFailed:
            return " DER BOOTSEKTOR WURDE NICHT ERNEUERT, SCHREIBFEHLER DER FESTPLATTE ??? "_t;
        default:
            return w95 ? " DER BOOTSEKTOR WURDE NICHT ERNEUERT, DIE DATEI BOOT-W95.─── IST FALSCH"_t
                       : " DER BOOTSEKTOR WURDE NICHT ERNEUERT, DIE DATEI BOOT-DOS.─── IST FALSCH"_t;
    }
}

OwnBootSectorResult WriteSavedBootSector(Machine& pc, SectorBuffer& sector, SystemCode system) {
    const SavedSector saved = LoadSavedBootSector(pc, sector, system);
    if (saved == SavedSector::kMissing) return kOwnBootSectorFileMissing;
    if (saved == SavedSector::kNotTheSystems) return kOwnBootSectorFileWrong;
    SectorBuffer original;
    ReadBootSector(pc, original);
    return WriteBootSectorOrRestore(pc, sector, original) ? kOwnBootSectorWritten : kOwnBootSectorWriteFailed;
}

OwnBootSectorResult WriteOwnBootSector(Repair& r, SystemCode system) {
    r.bootSectorResult = WriteSavedBootSector(r.pc, r.actionSector, system);
    return r.bootSectorResult;
}

void RenewBootSectorStep(Repair& r, SystemCode system) {
    const OwnBootSectorResult result = WriteOwnBootSector(r, system);
    WriteRow13(r.con, result, system);
    const bool repeatFromFloppy = result != kOwnBootSectorWritten && r.dataDrive != 'A';
    WriteRow15(r.con, repeatFromFloppy
                   ? " DIE DATENPEPARATUR WEGEN FEHLER MIT DER NOTSTARTDISKETTE WIEDERHOLEN."_t
                   : TextView());
}

bool UninstallBootSectorStep(Repair& r) {
    const OwnBootSectorResult result = WriteOwnBootSector(r, kSystemMsDos);
    WriteRow13(r.con, result, kSystemMsDos);
    if (result == kOwnBootSectorWritten) return true;
    WriteRow15(r.con, r.dataDrive == 'A'
                   ? "         DEINSTALLATION ZU RISKANT, BITTE LEERTASTE DRÜCKEN.           "_t
                   : " LEERTASTE DRÜCKEN UND DEINSTALLATION MIT NOTSTARTDISKETTE WIEDERHOLEN."_t);
    WaitForKey(r.con, kKeySpace);
    return false;
}

}  // namespace zw
