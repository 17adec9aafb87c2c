#include "installer/backup_on_c.h"

#include "common/disk/catalogue.h"
#include "common/disk/dos_path.h"
#include "installer/backup_copies.h"
#include "installer/boot_sector_save.h"
#include "installer/guard_files.h"

namespace zw {

namespace {

constexpr const Slot (&kDos)[kDosSlotCount] = kDosSet;

// The user's start files twice in C:\SYSTEME (DOS-01/02 get the call line later, -A never),
// the boot files, and the parking copies the switcher renames at a switch.
constexpr BackupCopy kCopies[] = {
    {kDos[0].live, kDos[0].backup, false},
    {kDos[1].live, kDos[1].backup, false},
    {kDos[0].live, kDosConfigOriginal, false},
    {kDos[1].live, kDosAutoexecOriginal, false},
    {kDos[2].live, kDos[2].backup, false},
    {kDos[3].live, kDos[3].backup, false},
    {kDos[4].live, kDos[4].backup, false},
    {kDos[5].live, kDos[5].backup, true},
    {kDos[6].live, kDos[6].backup, true},
    {kDos[0].live, kDos[0].parked, false},
    {kDos[1].live, kDos[1].parked, false},
    {kDos[5].live, kDos[5].parked, true},
    {kDos[6].live, kDos[6].parked, true},
};

struct ToolRename {
    TextView from, to;
};

constexpr ToolRename kToolRenames[] = {
    {kDblspaceExe, kDblspaceDisabled},
    {kScandiskExe, kScandiskDisabled},
    {kDefragExe, kDefragDisabled},
};

void Join(Text& out, TextView directory, TextView name) {
    out.Assign(directory);
    out.AppendTruncating('\\');
    out.AppendTruncating(name);
}

}  // namespace

void BackUpOnC(Installer& in) {
    Machine& pc = in.pc;
    Text remembered;
    CurrentDirectory(pc, remembered);
    if (ChangeDirectory(pc, kRootC).ok()) (void)pc.MakeDirectory(Asciiz(kDirSystemeC));
    uint8_t number = 1;

    SaveBootSectorChecked(in);
    // Missing, or renamed by an earlier run: the rename fails and the guard is written anyway.
    for (const ToolRename& tool : kToolRenames) (void)pc.RenameFile(Asciiz(tool.from), Asciiz(tool.to));
    WriteGuardFiles(pc);
    CopyInTurn(in, kCopies, number);

    (void)ChangeDirectory(pc, remembered);
    // Staged in the start directory by the pre-installer.
    Text switcher, repair;
    Join(switcher, in.startDirectory, kSwitcherStagedName);
    Join(repair, in.startDirectory, kRepairStagedName);
    const BackupCopy programs[] = {{switcher, kSwitcherExe, false}, {repair, kRepairInstalled, false}};
    CopyInTurn(in, programs, number);
}

}  // namespace zw
