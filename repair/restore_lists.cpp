// The restore lists and their copy.
#include "repair/restore_lists.h"

#include "common/disk/catalogue.h"
#include "common/disk/file_ops.h"
#include "repair/counted_files.h"
#include "repair/repair_screens.h"

namespace zw {

namespace {

using W = RestoreWhen;

// The targets are the sets' live and parking names (catalogue.h).

// With MS-DOS's sector: its files live, the prepared start files over the originals while
// the trees wait for Windows 95, Windows 95's files under their parking names once set up.
constexpr RestoreLine kRenewDos[] = {
    {kDosSetNamesZ[0], kConfigSys, W::kAlways},
    {kDosSetNamesZ[1], kAutoexecBat, W::kAlways},
    {kDosConfigPatchedNameZ, kConfigSys, W::kPrepared},
    {kDosAutoexecPatchedNameZ, kAutoexecBat, W::kPrepared},
    {kDosConfigPatchedNameZ, kConfigDos, W::kTestDosSet},
    {kDosAutoexecPatchedNameZ, kAutoexecDos, W::kTestDosSet},
    {kDosSetNamesZ[2], kDosSet[2].live, W::kAlways},
    {kDosSetNamesZ[3], kDosSet[3].live, W::kAlways},
    {kDosSetNamesZ[4], kDosSet[4].live, W::kAlways},
    {kDosSetNamesZ[5], kDosSet[5].live, W::kAlways},
    {kDosSetNamesZ[6], kDosSet[6].live, W::kAlways},
    {kW95SetNamesZ[0], kW95Set[0].parked, W::kSetUp},
    {kW95SetNamesZ[1], kW95Set[1].parked, W::kSetUp},
    {kW95SetNamesZ[2], kW95Set[2].parked, W::kSetUp},
    {kW95SetNamesZ[3], kW95Set[3].parked, W::kSetUp},
    {kW95SetNamesZ[4], kW95Set[4].parked, W::kSetUp},
    {kW95SetNamesZ[5], kW95Set[5].parked, W::kSetUp},
    {kW95SetNamesZ[6], kW95Set[6].parked, W::kSetUp},
    {kW95SetNamesZ[7], kW95Set[7].parked, W::kSetUp},
};

// With Windows 95's sector: its files live, MS-DOS's under their parking names.
constexpr RestoreLine kRenewW95[] = {
    {kW95SetNamesZ[0], kConfigSys, W::kAlways},
    {kW95SetNamesZ[1], kAutoexecBat, W::kAlways},
    {kW95SetNamesZ[2], kW95Set[2].live, W::kAlways},
    {kW95SetNamesZ[3], kW95Set[3].live, W::kAlways},
    {kW95SetNamesZ[4], kW95Set[4].live, W::kAlways},
    {kW95SetNamesZ[5], kW95Set[5].live, W::kAlways},
    {kW95SetNamesZ[6], kW95Set[6].live, W::kAlways},
    {kW95SetNamesZ[7], kW95Set[7].live, W::kAlways},
    {kDosSetNamesZ[0], kDosSet[0].parked, W::kAlways},
    {kDosSetNamesZ[1], kDosSet[1].parked, W::kAlways},
    {kDosSetNamesZ[2], kCommandDos, W::kAlways},
    {kDosSetNamesZ[3], kMsdosDos, W::kAlways},
    {kDosSetNamesZ[4], kIoDos, W::kAlways},
    {kDosSetNamesZ[5], kDosSet[5].parked, W::kAlways},
    {kDosSetNamesZ[6], kDosSet[6].parked, W::kAlways},
    {kDosConfigPatchedNameZ, kConfigDos, W::kTestDosSet},
    {kDosAutoexecPatchedNameZ, kAutoexecDos, W::kTestDosSet},
    {kDosSetNamesZ[2], kCommandDos, W::kTestDosSet},
    {kDosSetNamesZ[3], kMsdosDos, W::kTestDosSet},
    {kDosSetNamesZ[4], kIoDos, W::kTestDosSet},
};

// Back to plain MS-DOS: the start files as they were before the installation win.
constexpr RestoreLine kUninstall[] = {
    {kDosSetNamesZ[0], kConfigSys, W::kAlways},
    {kDosSetNamesZ[1], kAutoexecBat, W::kAlways},
    {kDosConfigOriginalNameZ, kConfigSys, W::kAlways},
    {kDosAutoexecOriginalNameZ, kAutoexecBat, W::kAlways},
    {kDosSetNamesZ[2], kDosSet[2].live, W::kAlways},
    {kDosSetNamesZ[3], kDosSet[3].live, W::kAlways},
    {kDosSetNamesZ[4], kDosSet[4].live, W::kAlways},
    {kDosSetNamesZ[5], kDosSet[5].live, W::kAlways},
    {kDosSetNamesZ[6], kDosSet[6].live, W::kAlways},
};

bool Holds(const Repair& r, RestoreWhen when, bool testDos) {
    switch (when) {
        case W::kAlways: return true;
        case W::kPrepared: return r.dirState == kRepairDirsPreparedC || r.dirState == kRepairDirsPreparedD;
        case W::kSetUp: return r.dirState == kRepairDirsInstalledC || r.dirState == kRepairDirsInstalledD;
        case W::kTestDosSet: return testDos;
    }
    return false;
}

bool IsEmptyFile(Machine& pc, TextView path) {
    uint32_t size = 0;
    return FoundWithSize(pc, path, size) && size == 0;
}

// A backup of no bytes is no system's file: copied over a live one it would leave a PC that
// cannot start or a start file emptied. It is passed over, and row 14 names it.
void ShowEmptyBackup(Console& con, TextView path) {
    Text line;
    line.Assign(" DIE DATEI "_t);
    line.AppendTruncating(path);
    line.AppendTruncating(" IST LEER UND WURDE NICHT KOPIERT ???"_t);
    const TextView slot = line;
    DrawScreen(con, repair_screens::kEmptyBackup, &slot);
}

}  // namespace

const RestoreList kRenewDosList{kRenewDos, sizeof(kRenewDos) / sizeof(kRenewDos[0])};
const RestoreList kRenewW95List{kRenewW95, sizeof(kRenewW95) / sizeof(kRenewW95[0])};
const RestoreList kUninstallList{kUninstall, sizeof(kUninstall) / sizeof(kUninstall[0])};

TextView DataDirectory(const Repair& r) { return r.dataDrive == 'A' ? kDirSystemeA : kDirSystemeC; }

void RestoreFiles(Repair& r, const RestoreList& list, int16_t& count) {
    Text testDosMarker;
    JoinPath(DataDirectory(r), kTestDosNameZ, testDosMarker);
    const bool testDos = Exists(r.pc, testDosMarker);
    for (uint8_t i = 0; i < list.count; ++i) {
        const RestoreLine& line = list.lines[i];
        if (!Holds(r, line.when, testDos)) continue;
        Text source;
        JoinPath(DataDirectory(r), line.source, source);
        if (IsEmptyFile(r.pc, source))
            ShowEmptyBackup(r.con, source);
        else
            CountedCopy(r, source, line.target, count);
    }
}

}  // namespace zw
