#include "installer/backup_to_floppy.h"

#include "common/disk/catalogue.h"
#include "common/disk/dos_path.h"
#include "installer/backup_copies.h"

namespace zw {

namespace {

constexpr const Slot (&kDos)[kDosSlotCount] = kDosSet;

constexpr BackupCopy kToFloppy[] = {
    {kDos[0].live, kDosConfigOriginalA, false},
    {kDos[1].live, kDosAutoexecOriginalA, false},
    {kDos[2].live, kDos[2].floppy, false},
    {kDos[3].live, kDos[3].floppy, false},
    {kDos[4].live, kDos[4].floppy, false},
    {kDos[5].live, kDos[5].floppy, true},
    {kDos[6].live, kDos[6].floppy, true},
    {kBootDosC, kBootDosA, false},
};

constexpr BackupCopy kPrepared[] = {
    {kDos[0].parked, kDos[0].backup, false},
    {kDos[1].parked, kDos[1].backup, false},
    {kDos[0].live, kDosConfigPatched, false},
    {kDos[1].live, kDosAutoexecPatched, false},
    {kDos[0].parked, kDos[0].floppy, false},
    {kDos[1].parked, kDos[1].floppy, false},
    {kDos[0].live, kDosConfigPatchedA, false},
    {kDos[1].live, kDosAutoexecPatchedA, false},
};

template <uint8_t N>
void CopyAndComeBack(Installer& in, const BackupCopy (&copies)[N]) {
    Text remembered;
    CurrentDirectory(in.pc, remembered);
    uint8_t number = 1;
    CopyInTurn(in, copies, number);
    (void)ChangeDirectory(in.pc, remembered);
}

}  // namespace

void CopyBackupsToFloppy(Installer& in) { CopyAndComeBack(in, kToFloppy); }

void CopyPreparedStartFiles(Installer& in) { CopyAndComeBack(in, kPrepared); }

}  // namespace zw
