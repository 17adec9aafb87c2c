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
    {"C:\\DOS\\DBLSPACE.EX-"_t, "C:\\DOS\\DBLSPACE.EXE"_t, "C:\\DOS\\DBLSPACE.BAT"_t},
    {"C:\\DOS\\SCANDISK.EX-"_t, "C:\\DOS\\SCANDISK.EXE"_t, "C:\\DOS\\SCANDISK.BAT"_t},
    {"C:\\DOS\\DEFRAG.EX-"_t, "C:\\DOS\\DEFRAG.EXE"_t, "C:\\DOS\\DEFRAG.BAT"_t},
};

constexpr const char* kInRoot[] = {
    "DOS-01", "DOS-02", "DOS-03", "DOS-04", "DOS-05", "DOS-06", "DOS-07", "DOS-06R", "DOS-07R",
    "DOS-01-A", "DOS-02-A", "W95-01", "W95-02", "W95-03", "W95-04", "W95-05", "W95-06",
    "W95-07", "W95-08", "W95-06R", "W95-07R", "W95-08R", "NOTKENN.001", "NOTKENN.002",
    "NOTKENN.003", "ZWEIWELT.EXE",
};

// Names of the system in C:\SYSTEME; NOTSTART.EXE is not among them, so run from the hard
// disk the installed repair program stays.
constexpr const char* kInSysteme[] = {
    "DOS-01", "DOS-02", "DOS-03", "DOS-04", "DOS-05", "DOS-06", "DOS-07", "DOS-06R", "DOS-07R",
    "DOS-01-A", "DOS-02-A", "W95-01", "W95-02", "W95-03", "W95-04", "W95-05", "W95-06",
    "W95-07", "W95-08", "W95-06R", "W95-07R", "W95-08R", "W0", "W1", "W2", "W3", "W4",
    "LESEN.EXE", "NOTKENN.DAT", "NOTKENN.001", "NOTKENN.002", "NOTKENN.003", "NOTKENN.CCC",
    "NOTKENN.DDD", "WECHSEL.INI", "RATGEBER.TXT", "ZWEIWELT.DAT", "BOOT-DOS.\xC4\xC4\xC4",
    "BOOT-W95.\xC4\xC4\xC4", "ERSTLAUF.EXE", "EINBAUEN.EXE", "REPARIER.DAT", "REPARIER.EXE",
    "INSTALL.BAT", "DOS-01-W", "DOS-02-W", "TEST-DOS.DOS",
};

constexpr TextView kRecycleBins[] = {
    "C:\\RECYCLED"_t, "D:\\RECYCLED"_t, "E:\\RECYCLED"_t, "F:\\RECYCLED"_t,
    "G:\\RECYCLED"_t, "H:\\RECYCLED"_t, "I:\\RECYCLED"_t, "J:\\RECYCLED"_t,
};

// The subdirectories of the WIN-95 tree that are emptied, in the order of each pass.
constexpr const char* kEmptiedSubdirectories[] = {"SYSTEM", "FONTS", "COMMAND", "MEDIA", "TEMP"};
constexpr const char* kRemovedSubdirectories[] = {"SYSTEM", "TEMP", "FONTS", "COMMAND", "MEDIA"};

void DeleteAll(Repair& r, TextView directory, const char* const* names, size_t count, int16_t& n) {
    for (size_t i = 0; i < count; ++i) {
        Text path;
        JoinPath(directory, names[i], path);
        CountedDelete(r, path, n);
    }
}

bool StartedFromFloppy(const Repair& r) {
    return Equal(r.startDirectory, "A:\\"_t) || Equal(r.startDirectory, kDirSystemeA);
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
    DeleteAll(r, "C:"_t, kInRoot, sizeof(kInRoot) / sizeof(kInRoot[0]), count);
    DeleteAll(r, kDirSystemeC, kInSysteme, sizeof(kInSysteme) / sizeof(kInSysteme[0]), count);
    for (TextView bin : kRecycleBins) ClearDirectory(r.pc, bin);
    if (StartedFromFloppy(r)) ClearDirectory(r.pc, kDirSystemeC);
    TextView dos7, win95;
    if (TreePaths(r, dos7, win95)) RemoveTrees(r, dos7, win95);
}

}  // namespace zw
