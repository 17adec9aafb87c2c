// The locks: F5 needs the saves of the active system (under Windows 95 those of both
// sides); F6 needs the MS-DOS saves, which it puts back.
#include "repair/locks.h"

namespace zw {

bool RenewAllowed(const Repair& r) {
    if (r.systemCode == kSystemWindows95) return r.backupState == kBackupsBoth;
    if (r.systemCode == kSystemMsDos)
        return r.backupState == kBackupsDos || r.backupState == kBackupsBoth;
    return false;
}

bool UninstallAllowed(const Repair& r) { return r.dosSavesComplete == 1; }

LockLines LockLinesOf(const Repair& r, LockedAction action) {
    const bool renew = action == LockedAction::kRenew;
    const TextView lock =
        renew ? "    DATENREPARATUR WEGEN FEHLENDER DATENSICHERHEIT GESPERRT !     "_t
              : "    DEINSTALLATION WEGEN FEHLENDER DATENSICHERHEIT GESPERRT !     "_t;
    if (r.dataDrive == 'A')
        return {lock, " Starten Sie die NOTSTART.EXE zur Probe im Verzeichnis C:\\SYSTEME "_t};
    return {lock, renew ? " Starten Sie die Datenreparatur von der ZWEIWELT-NOTSTARTDISKETTE "_t
                        : " Starten Sie die Deinstallation von der ZWEIWELT-NOTSTARTDISKETTE "_t};
}

}  // namespace zw
