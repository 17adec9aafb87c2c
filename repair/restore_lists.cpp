// The restore lists and their copy.
#include "repair/restore_lists.h"

#include "common/disk/catalogue.h"
#include "common/disk/file_ops.h"
#include "repair/action_screen.h"
#include "repair/counted_files.h"

namespace zw {

namespace {

using W = RestoreWhen;

// With MS-DOS's sector: its files live, the prepared start files over the originals while
// the trees wait for Windows 95, Windows 95's files under their parking names once set up.
constexpr RestoreLine kRenewDos[] = {
    {"DOS-01", "C:\\CONFIG.SYS"_t, W::kAlways},
    {"DOS-02", "C:\\AUTOEXEC.BAT"_t, W::kAlways},
    {"DOS-01-W", "C:\\CONFIG.SYS"_t, W::kPrepared},
    {"DOS-02-W", "C:\\AUTOEXEC.BAT"_t, W::kPrepared},
    {"DOS-01-W", "C:\\CONFIG.DOS"_t, W::kTestDosSet},
    {"DOS-02-W", "C:\\AUTOEXEC.DOS"_t, W::kTestDosSet},
    {"DOS-03", "C:\\COMMAND.COM"_t, W::kAlways},
    {"DOS-04", "C:\\MSDOS.SYS"_t, W::kAlways},
    {"DOS-05", "C:\\IO.SYS"_t, W::kAlways},
    {"DOS-06", "C:\\DBLSPACE.BIN"_t, W::kAlways},
    {"DOS-07", "C:\\WINA20.386"_t, W::kAlways},
    {"W95-01", "C:\\W95-01"_t, W::kSetUp},
    {"W95-02", "C:\\W95-02"_t, W::kSetUp},
    {"W95-03", "C:\\W95-03"_t, W::kSetUp},
    {"W95-04", "C:\\W95-04"_t, W::kSetUp},
    {"W95-05", "C:\\W95-05"_t, W::kSetUp},
    {"W95-06", "C:\\W95-06"_t, W::kSetUp},
    {"W95-07", "C:\\W95-07"_t, W::kSetUp},
    {"W95-08", "C:\\W95-08"_t, W::kSetUp},
};

// With Windows 95's sector: its files live, MS-DOS's under their parking names.
constexpr RestoreLine kRenewW95[] = {
    {"W95-01", "C:\\CONFIG.SYS"_t, W::kAlways},
    {"W95-02", "C:\\AUTOEXEC.BAT"_t, W::kAlways},
    {"W95-03", "C:\\COMMAND.COM"_t, W::kAlways},
    {"W95-04", "C:\\MSDOS.SYS"_t, W::kAlways},
    {"W95-05", "C:\\IO.SYS"_t, W::kAlways},
    {"W95-06", "C:\\DBLSPACE.BIN"_t, W::kAlways},
    {"W95-07", "C:\\DRVSPACE.BIN"_t, W::kAlways},
    {"W95-08", "C:\\SCANDISK.LOG"_t, W::kAlways},
    {"DOS-01", "C:\\DOS-01"_t, W::kAlways},
    {"DOS-02", "C:\\DOS-02"_t, W::kAlways},
    {"DOS-03", "C:\\COMMAND.DOS"_t, W::kAlways},
    {"DOS-04", "C:\\MSDOS.DOS"_t, W::kAlways},
    {"DOS-05", "C:\\IO.DOS"_t, W::kAlways},
    {"DOS-06", "C:\\DOS-06"_t, W::kAlways},
    {"DOS-07", "C:\\DOS-07"_t, W::kAlways},
    {"DOS-01-W", "C:\\CONFIG.DOS"_t, W::kTestDosSet},
    {"DOS-02-W", "C:\\AUTOEXEC.DOS"_t, W::kTestDosSet},
    {"DOS-03", "C:\\COMMAND.DOS"_t, W::kTestDosSet},
    {"DOS-04", "C:\\MSDOS.DOS"_t, W::kTestDosSet},
    {"DOS-05", "C:\\IO.DOS"_t, W::kTestDosSet},
};

// Back to plain MS-DOS: the start files as they were before the installation win.
constexpr RestoreLine kUninstall[] = {
    {"DOS-01", "C:\\CONFIG.SYS"_t, W::kAlways},
    {"DOS-02", "C:\\AUTOEXEC.BAT"_t, W::kAlways},
    {"DOS-01-A", "C:\\CONFIG.SYS"_t, W::kAlways},
    {"DOS-02-A", "C:\\AUTOEXEC.BAT"_t, W::kAlways},
    {"DOS-03", "C:\\COMMAND.COM"_t, W::kAlways},
    {"DOS-04", "C:\\MSDOS.SYS"_t, W::kAlways},
    {"DOS-05", "C:\\IO.SYS"_t, W::kAlways},
    {"DOS-06", "C:\\DBLSPACE.BIN"_t, W::kAlways},
    {"DOS-07", "C:\\WINA20.386"_t, W::kAlways},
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
    WriteOnGrey(con, 7, 14, 4, line);
}

}  // namespace

const RestoreList kRenewDosList{kRenewDos, sizeof(kRenewDos) / sizeof(kRenewDos[0])};
const RestoreList kRenewW95List{kRenewW95, sizeof(kRenewW95) / sizeof(kRenewW95[0])};
const RestoreList kUninstallList{kUninstall, sizeof(kUninstall) / sizeof(kUninstall[0])};

TextView DataDirectory(const Repair& r) { return r.dataDrive == 'A' ? kDirSystemeA : kDirSystemeC; }

void RestoreFiles(Repair& r, const RestoreList& list, int16_t& count) {
    Text testDosMarker;
    JoinPath(DataDirectory(r), "TEST-DOS.DOS", testDosMarker);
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
