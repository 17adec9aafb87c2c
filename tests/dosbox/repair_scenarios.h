// The repair program's rows of the conformance table: REPARIER.EXE on the simulated PC, in
// DOSBox and on FreeDOS in QEMU, from C:\SYSTEME and from the rescue floppy, with the same
// screen bytes, outcome and disk (see conformance_scenarios.h for what is compared).
#pragma once

#include "tests/dosbox/conformance_scenarios.h"

namespace dosbox_test {

inline void WithSysteme(sim::Pc& pc) { pc.HostMkdir("C:\\SYSTEME"); }

inline void Win95SectorOnDos(sim::Pc& pc) { pc.WriteBootSector(sim::Windows95BootSector()); }

inline const Scenario kRepairScenarios[] = {
    // The status screen as it waits, for each state; while Windows 95 is installed the
    // pre-test comes first and Space leaves it.
    {"RepairPlain", "plain", WithSysteme, "C:\\SYSTEME", "", {}, {}, "REPARIER"},
    {"RepairPreparedC", "prepared-c", {}, "C:\\SYSTEME", "", {}, {}, "REPARIER"},
    {"RepairPreparedD", "prepared-d", {}, "C:\\SYSTEME", "", {}, {}, "REPARIER"},
    {"RepairDosBackupMissing", "prepared-c", Without({"C:\\SYSTEME\\DOS-03"}), "C:\\SYSTEME", "", {}, {},
     "REPARIER"},
    {"RepairPreTest", "complete-dos", {}, "C:\\SYSTEME", "", {}, {}, "REPARIER"},
    {"RepairCompleteDos", "complete-dos", {}, "C:\\SYSTEME", "SPACE", {}, {}, "REPARIER"},
    {"RepairCompleteW95", "complete-w95", {}, "C:\\SYSTEME", "SPACE", {}, {}, "REPARIER"},
    {"RepairW95BackupsMissing", "complete-w95", Without(kW95BackupsMissing), "C:\\SYSTEME", "SPACE", {}, {},
     "REPARIER"},
    // The pre-test with Windows 95's sector under MS-DOS's live files.
    {"RepairWrongSector", "complete-dos", Win95SectorOnDos, "C:\\SYSTEME", "", {}, {}, "REPARIER"},
    // From the rescue floppy: its saves are reported, ESC shows the command-level page.
    {"RepairFromFloppy", "complete-dos", PutRescueIn, "A:\\SYSTEME", "SPACE", {}, {}, "REPARIER"},
    {"RepairCommandPage", "prepared-c", PutRescueIn, "A:\\SYSTEME", "ESC", {}, {}, "REPARIER"},
    // The start place refused, and the ends through the end screen.
    {"RepairWrongPlace", "prepared-c", {}, "C:\\DOS", "", {}, {}, "REPARIER"},
    {"RepairLeaveWithL", "prepared-c", {}, "C:\\SYSTEME", "l", {}, {}, "REPARIER"},
    {"RepairLeaveThroughPreTest", "complete-dos", {}, "C:\\SYSTEME", "SPACE ESC ESC", {}, {}, "REPARIER"},
};

// Boot files lost and spoiled: IO.SYS and COMMAND.COM gone, CONFIG.SYS overwritten.
inline void DamageBootFiles(sim::Pc& pc) {
    pc.HostRemove("C:\\IO.SYS");
    pc.HostRemove("C:\\COMMAND.COM");
    pc.HostWriteFile("C:\\CONFIG.SYS", "DEVICE=KAPUTT.SYS\r\n");
}

inline void DamageBootFilesRescueIn(sim::Pc& pc) {
    DamageBootFiles(pc);
    PutRescueIn(pc);
}

// The actions carried out: F5 renews the damaged boot files and writes the boot sector, from
// C:\SYSTEME and from the rescue floppy (which also renews C:\SYSTEME); F6 gives a prepared PC
// back as plain MS-DOS, from either place. Each run ends at the action's closing lines.
inline const Scenario kRepairActionScenarios[] = {
    {"RepairRenewFromC", "complete-dos", DamageBootFiles, "C:\\SYSTEME", "SPACE F5 J", kDosboxWrittenFiles, {},
     "REPARIER"},
    {"RepairRenewFromA", "complete-dos", DamageBootFilesRescueIn, "A:\\SYSTEME", "SPACE F5 J",
     kDosboxWrittenFiles, {}, "REPARIER"},
    {"RepairUninstallFromC", "prepared-c", {}, "C:\\SYSTEME", "F6 J", {}, {}, "REPARIER"},
    {"RepairUninstallFromA", "prepared-c", PutRescueIn, "A:\\SYSTEME", "F6 J", {}, {}, "REPARIER"},
};

// Enter writes BOOT-DOS and after its ten seconds the report shows no error. DOSBox only:
// QEMU takes a screen and disks that stay still for 6 s as the end of the keys, so there the run ends
// inside the wait.
inline const Scenario kRepairDosboxOnlyScenarios[] = {
    {"RepairWrongSectorRepaired", "complete-dos", Win95SectorOnDos, "C:\\SYSTEME", "ENTER", {}, {}, "REPARIER"},
};

// The rescue floppy write-protected: the diskette screen as it waits, then Space tests again.
// QEMU only: DOSBox has no write-protected diskette.
inline void ProtectedRescueIn(sim::Pc& pc) {
    PutRescueIn(pc);
    std::string error;
    pc.ApplySetting("diskette", "write-protected", error);
}

inline const Scenario kRepairQemuOnlyScenarios[] = {
    {"RepairWriteProtected", "prepared-c", ProtectedRescueIn, "A:\\", "", {}, {}, "REPARIER"},
    {"RepairWriteProtectedSpace", "prepared-c", ProtectedRescueIn, "A:\\", "SPACE", {}, {}, "REPARIER"},
};

}  // namespace dosbox_test
