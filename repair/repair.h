// The repair program's program-wide state, one instance for the whole run.
#pragma once

#include <stdint.h>

#include "common/disk/boot_sector.h"
#include "common/screen/console.h"
#include "common/text.h"
#include "common/types.h"
#include "platform/machine.h"

namespace zw {

// How far the Windows 95 trees have come, as the repair program tells it (C:\WIN-95\COMMAND
// needs two entries for "installed", D:\WIN-95\COMMAND one).
enum RepairDirState : uint8_t {
    kRepairDirsError = 0,
    kRepairDirsOldOnly = 1,
    kRepairDirsWin95OverOld = 2,
    kRepairDirsPreparedC = 3,
    kRepairDirsPreparedD = 4,
    kRepairDirsInstalledC = 5,
    kRepairDirsInstalledD = 6,
};

// Which saves of the data drive are complete.
enum BackupState : uint8_t {
    kBackupsNone = 0,
    kBackupsDos = 1,
    kBackupsWin95 = 2,  // Windows 95 complete, MS-DOS not
    kBackupsBoth = 3,
};

// The outcome of writing one system's own boot-sector file to the disk.
enum OwnBootSectorResult : uint8_t {
    kOwnBootSectorWritten = 0,
    kOwnBootSectorFileMissing = 1,  // the file cannot be opened: nothing written
    kOwnBootSectorWriteFailed = 2,  // the BIOS failed or the sector did not read back
    kOwnBootSectorFileWrong = 3,    // the file holds no boot sector of that system
};

struct Repair {
    explicit Repair(Machine& machine) : pc(machine), con(machine) {}

    Machine& pc;
    Console con;
    SectorBuffer preTestSector;  // the pre-test reads and writes through this one
    SectorBuffer actionSector;   // renewal and uninstall through this one
    // "A:" or "C:": the drive whose SYSTEME directory holds the saved data looked at.
    char dataDrive = 'C';
    Text startDirectory;    // as found at start: C:\SYSTEME, A:\SYSTEME or A:\ .
    Text reportDirectory;   // the current directory shown in the status screen's header
    SystemCode systemCode = kSystemUnknown;  // refreshed each time the status screen is drawn
    Text systemText;
    Text dosVersion;
    RepairDirState dirState = kRepairDirsError;
    BackupState backupState = kBackupsNone;
    uint8_t dosSavesComplete = 0;
    OwnBootSectorResult bootSectorResult = kOwnBootSectorWritten;  // the last own write
};

// The two locks of the status screen's actions.
bool RenewAllowed(const Repair& r);
bool UninstallAllowed(const Repair& r);

}  // namespace zw
