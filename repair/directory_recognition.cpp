// Directory recognition: the old system in C:\DOS and C:\WINDOWS, Windows 95 over it in
// C:\WINDOWS, or the copied trees on C: or D:, installed once their COMMAND directory is
// filled. D: is tested after C: and wins.
#include "repair/directory_recognition.h"

#include "common/disk/catalogue.h"
#include "common/disk/dos_path.h"

namespace zw {

namespace {

bool DirectoryExists(Machine& pc, TextView directory) {
    return ChangeDirectory(pc, directory).ok();
}

// Entries of a directory, "." and ".." included, counted until the count passes 3; a
// listing that ends before that loses the two dot entries. So 0, 1 or 4: above 3 means at
// least two real entries, above 0 at least one.
uint8_t EntryCount(Machine& pc, TextView directory) {
    if (!DirectoryExists(pc, directory)) return 0;
    Text pattern;
    pattern.Assign(directory);
    pattern.AppendTruncating(kAllEntries);
    Dta dta;
    uint8_t count = 0;
    for (DosResult found = pc.FindFirst(Asciiz(pattern), 63, dta); found.ok();
         found = pc.FindNext(dta)) {
        if (++count > 3) return count;
    }
    return count > 1 ? static_cast<uint8_t>(count - 2) : count;
}

enum Stage : uint8_t { kNoTree, kPreparedC, kPreparedD, kInstalledC, kInstalledD };

RepairDirState Recognise(Machine& pc) {
    bool old = DirectoryExists(pc, kDirDos) && DirectoryExists(pc, kDirWindows);
    const bool win95Old = EntryCount(pc, kDirWindowsCommand) > 0;
    if (win95Old) old = false;

    Stage stage = kNoTree;
    if (!win95Old && old) {
        if (DirectoryExists(pc, kDirDos7C)) {
            if (DirectoryExists(pc, kDirWin95C)) stage = kPreparedC;
            if (EntryCount(pc, kDirWin95CommandC) > 3) stage = kInstalledC;
        }
        if (DirectoryExists(pc, kDirDos7D)) {
            if (DirectoryExists(pc, kDirWin95D)) stage = kPreparedD;
            if (EntryCount(pc, kDirWin95CommandD) > 0) stage = kInstalledD;
        }
    }

    if (stage == kNoTree && old) return kRepairDirsOldOnly;
    if (stage == kNoTree && win95Old) return kRepairDirsWin95OverOld;
    if (!old) return kRepairDirsError;
    switch (stage) {
        case kPreparedC: return kRepairDirsPreparedC;
        case kPreparedD: return kRepairDirsPreparedD;
        case kInstalledC: return kRepairDirsInstalledC;
        case kInstalledD: return kRepairDirsInstalledD;
        default: return kRepairDirsError;
    }
}

}  // namespace

RepairDirState RecogniseRepairDirectories(Machine& pc) {
    const RememberedDirectory onC(pc, kDriveC), onD(pc, kDriveD);
    const RepairDirState state = Recognise(pc);
    onC.PutBack(pc);
    onD.PutBack(pc);
    return state;
}

TextView RepairDirStateText(RepairDirState state) {
    constexpr TextView kTexts[7] = {
        "Kein Vereichnis WINDOWS gefunden?"_t,  // as given
        "Keine, auf C: nur DOS/WINDOWS alt"_t,
        "Keine, auf C: nur Windows-95     "_t,
        "Vorbereitet, C:\\DOS-7  C:\\WIN-95 "_t,
        "Vorbereitet, D:\\DOS-7  D:\\WIN-95 "_t,
        "C:\\DOS-7  C:\\WIN-95 = installiert"_t,
        "D:\\DOS-7  D:\\WIN-95 = installiert"_t,
    };
    return kTexts[state];
}

}  // namespace zw
