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
    DeleteAll(r, kDriveNameC, kDeletedInRoot, sizeof(kDeletedInRoot) / sizeof(kDeletedInRoot[0]),
              count);
    DeleteAll(r, kDirSystemeC, kDeletedInSysteme,
              sizeof(kDeletedInSysteme) / sizeof(kDeletedInSysteme[0]), count);
    for (TextView bin : kRecycleBins) ClearDirectory(r.pc, bin);
    if (StartedFromFloppy(r)) ClearDirectory(r.pc, kDirSystemeC);
    TextView dos7, win95;
    if (TreePaths(r, dos7, win95)) RemoveTrees(r, dos7, win95);
}

}  // namespace zw
