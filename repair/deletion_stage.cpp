// The lists of the deletion stage and their order.
#include "repair/deletion_stage.h"

#include "common/disk/catalogue.h"
#include "common/disk/dos_path.h"
#include "common/text.h"
#include "repair/clear_directory.h"
#include "repair/counted_files.h"

namespace zw {

namespace {

struct Guard {
    TextView disabled, tool, batch;
};
constexpr Guard kGuards[] = {
    {kDblspaceDisabled, kDblspaceExe, kDblspaceBat},
    {kScandiskDisabled, kScandiskExe, kScandiskBat},
    {kDefragDisabled, kDefragExe, kDefragBat},
};

constexpr const char* const (&kDos)[kDosSlotCount] = kDosSetNamesZ;
constexpr const char* const (&kW95)[kW95SlotCount] = kW95SetNamesZ;

constexpr const char* kInRoot[] = {
    kDos[0], kDos[1], kDos[2], kDos[3], kDos[4], kDos[5], kDos[6],
    kDosReserveNamesZ[0], kDosReserveNamesZ[1], kDosConfigOriginalNameZ, kDosAutoexecOriginalNameZ,
    kW95[0], kW95[1], kW95[2], kW95[3], kW95[4], kW95[5], kW95[6], kW95[7],
    kW95ReserveNamesZ[0], kW95ReserveNamesZ[1], kW95ReserveNamesZ[2],
    kMarker001NameZ, kMarker002NameZ, kMarker003NameZ, kSwitcherNameZ,
};

// Names of the system in C:\SYSTEME; NOTSTART.EXE is not among them, so run from the hard
// disk the installed repair program stays.
constexpr const char* kInSysteme[] = {
    kDos[0], kDos[1], kDos[2], kDos[3], kDos[4], kDos[5], kDos[6],
    kDosReserveNamesZ[0], kDosReserveNamesZ[1], kDosConfigOriginalNameZ, kDosAutoexecOriginalNameZ,
    kW95[0], kW95[1], kW95[2], kW95[3], kW95[4], kW95[5], kW95[6], kW95[7],
    kW95ReserveNamesZ[0], kW95ReserveNamesZ[1], kW95ReserveNamesZ[2],
    kBootCounterNamesZ[0], kBootCounterNamesZ[1], kBootCounterNamesZ[2], kBootCounterNamesZ[3],
    kBootCounterNamesZ[4], kReaderNameZ, kMarkerDatNameZ, kMarker001NameZ, kMarker002NameZ,
    kMarker003NameZ, kMarkerCNameZ, kMarkerDNameZ, kSwitchIniNameZ, kHelpFileNameZ,
    kSwitcherStagedNameZ, kBootDosNameZ, kBootW95NameZ, kFirstRunNameZ, kInstallerNameZ,
    kRepairStagedNameZ, kRepairNameZ, kInstallBatNameZ, kDosConfigPatchedNameZ,
    kDosAutoexecPatchedNameZ, kTestDosNameZ,
};

// The subdirectories of the WIN-95 tree that are emptied, in the order of each pass.
constexpr const char* kEmptiedSubdirectories[] = {kSubdirSystemZ, kSubdirFontsZ, kSubdirCommandZ,
                                                  kSubdirMediaZ, kSubdirTempZ};
constexpr const char* kRemovedSubdirectories[] = {kSubdirSystemZ, kSubdirTempZ, kSubdirFontsZ,
                                                  kSubdirCommandZ, kSubdirMediaZ};

void DeleteAll(Repair& r, TextView directory, const char* const* names, size_t count, int16_t& n) {
    for (size_t i = 0; i < count; ++i) {
        Text path;
        JoinPath(directory, names[i], path);
        CountedDelete(r, path, n);
    }
}

bool StartedFromFloppy(const Repair& r) {
    return Equal(r.startDirectory, kRootA) || Equal(r.startDirectory, kDirSystemeA);
}

// The trees of the directory state: none unless prepared or set up.
bool TreePaths(const Repair& r, TextView& dos7, TextView& win95) {
    switch (r.dirState) {
        case kRepairDirsPreparedC:
        case kRepairDirsInstalledC: dos7 = kDirDos7C; win95 = kDirWin95C; return true;
        case kRepairDirsPreparedD:
        case kRepairDirsInstalledD: dos7 = kDirDos7D; win95 = kDirWin95D; return true;
        default: return false;
    }
}

void RemoveTrees(Repair& r, TextView dos7, TextView win95) {
    const RememberedDirectory onC(r.pc, kDriveC), onD(r.pc, kDriveD);
    const auto empty = [&](TextView directory) {
        if (ChangeDirectory(r.pc, directory).ok()) DeletePlainFiles(r.pc, directory);
    };
    empty(dos7);
    for (const char* sub : kEmptiedSubdirectories) {
        Text path;
        JoinPath(win95, sub, path);
        empty(path);
    }
    empty(win95);
    onC.PutBack(r.pc);
    onD.PutBack(r.pc);
    for (const char* sub : kRemovedSubdirectories) {
        Text path;
        JoinPath(win95, sub, path);
        ClearDirectory(r.pc, path);
    }
    // WIN-95 once more: it can go only after DOS-7, which some set-ups keep inside it.
    ClearDirectory(r.pc, win95);
    ClearDirectory(r.pc, dos7);
    ClearDirectory(r.pc, win95);
}

}  // namespace

void RunDeletionStage(Repair& r, int16_t& count) {
    for (const Guard& guard : kGuards) RenameIgnoringErrors(r.pc, guard.disabled, guard.tool);
    for (const Guard& guard : kGuards) CountedDelete(r, guard.batch, count);
    DeleteAll(r, kDriveNameC, kInRoot, sizeof(kInRoot) / sizeof(kInRoot[0]), count);
    DeleteAll(r, kDirSystemeC, kInSysteme, sizeof(kInSysteme) / sizeof(kInSysteme[0]), count);
    for (TextView bin : kRecycleBins) ClearDirectory(r.pc, bin);
    if (StartedFromFloppy(r)) ClearDirectory(r.pc, kDirSystemeC);
    TextView dos7, win95;
    if (TreePaths(r, dos7, win95)) RemoveTrees(r, dos7, win95);
}

}  // namespace zw
