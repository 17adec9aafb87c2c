// The uninstall's deletion stage: the disk-tool guards undone, every parking name, backup,
// marker and program file of the system deleted, the recycle bins emptied and the Windows 95
// trees removed. Exactly the files named here go; the user's own files stay.
#pragma once

#include <stdint.h>

#include "common/disk/catalogue.h"
#include "repair/repair.h"

namespace zw {

// The names deleted in C:\.
inline constexpr const char* kDeletedInRoot[] = {
    kDosSetNamesZ[0], kDosSetNamesZ[1], kDosSetNamesZ[2], kDosSetNamesZ[3], kDosSetNamesZ[4],
    kDosSetNamesZ[5], kDosSetNamesZ[6],
    kDosReserveNamesZ[0], kDosReserveNamesZ[1], kDosConfigOriginalNameZ, kDosAutoexecOriginalNameZ,
    kW95SetNamesZ[0], kW95SetNamesZ[1], kW95SetNamesZ[2], kW95SetNamesZ[3], kW95SetNamesZ[4],
    kW95SetNamesZ[5], kW95SetNamesZ[6], kW95SetNamesZ[7],
    kW95ReserveNamesZ[0], kW95ReserveNamesZ[1], kW95ReserveNamesZ[2],
    kMarker001NameZ, kMarker002NameZ, kMarker003NameZ, kSwitcherNameZ,
};

// The names of the system deleted in C:\SYSTEME; NOTSTART.EXE is not among them, so run from
// the hard disk the installed repair program stays.
inline constexpr const char* kDeletedInSysteme[] = {
    kDosSetNamesZ[0], kDosSetNamesZ[1], kDosSetNamesZ[2], kDosSetNamesZ[3], kDosSetNamesZ[4],
    kDosSetNamesZ[5], kDosSetNamesZ[6],
    kDosReserveNamesZ[0], kDosReserveNamesZ[1], kDosConfigOriginalNameZ, kDosAutoexecOriginalNameZ,
    kW95SetNamesZ[0], kW95SetNamesZ[1], kW95SetNamesZ[2], kW95SetNamesZ[3], kW95SetNamesZ[4],
    kW95SetNamesZ[5], kW95SetNamesZ[6], kW95SetNamesZ[7],
    kW95ReserveNamesZ[0], kW95ReserveNamesZ[1], kW95ReserveNamesZ[2],
    kBootCounterNamesZ[0], kBootCounterNamesZ[1], kBootCounterNamesZ[2], kBootCounterNamesZ[3],
    kBootCounterNamesZ[4], kReaderNameZ, kMarkerDatNameZ, kMarker001NameZ, kMarker002NameZ,
    kMarker003NameZ, kMarkerCNameZ, kMarkerDNameZ, kSwitchIniNameZ, kHelpFileNameZ,
    kSwitcherStagedNameZ, kBootDosNameZ, kBootW95NameZ, kFirstRunNameZ, kInstallerNameZ,
    kRepairStagedNameZ, kRepairNameZ, kInstallBatNameZ, kDosConfigPatchedNameZ,
    kDosAutoexecPatchedNameZ, kTestDosNameZ,
};

void RunDeletionStage(Repair& r, int16_t& count);

}  // namespace zw
