// The installer's rows of the conformance table: EINBAUEN.EXE from C:\SYSTEME on the PC the
// floppy builder leaves, its start guards, the system test's screens, the drive question and
// the sequence to the final screen, on the simulated PC, in DOSBox and on FreeDOS in QEMU.
#pragma once

#include <array>
#include <cstdint>

#include "tests/dosbox/conformance_scenarios.h"

namespace dosbox_test {

// The markers end read-only (4301h), which DOSBox ignores.
constexpr OnEngine kDosboxMarkers{
    Compare::All, "same screen, outcome, names and bytes; no attributes: DOSBox ignores 4301h", false};
constexpr OnEngine kQemuFreeSpace{
    Compare::OwnFreeSpace, "the screen shows the free space of QEMU's own FAT image; outcome and "
                           "disk the same"};

// Another system's boot sector as a real one is: the drive's jump, name and parameter block
// and the closing signature kept, the loader names replaced by text. (FreeDOS reads a volume
// whose sector lacks the jump and the signature no further than its root, and the installer
// starts in C:\SYSTEME.)
inline void WriteForeignSector(sim::Pc& pc, const char* text) {
    std::array<uint8_t, 512> sector = sim::MsDosBootSector();
    for (size_t i = 62; i < 510; ++i) sector[i] = 0;
    for (size_t i = 0; text[i]; ++i) sector[0x1E0 + i] = static_cast<uint8_t>(text[i]);
    pc.WriteBootSector(sector);
}

inline void NoWindowsTree(sim::Pc& pc) { pc.HostRemove("C:\\WINDOWS"); }
inline void Windows95OverWindows(sim::Pc& pc) { pc.HostWriteFile("C:\\WINDOWS\\COMMAND\\EDIT.COM", "x"); }
inline void DblspaceInConfig(sim::Pc& pc) {
    pc.HostWriteFile("C:\\CONFIG.SYS", "FILES=30\r\nDEVICE=C:\\DOS\\DBLSPACE.SYS /MOVE\r\n");
}
inline void LittleFreeSpace(sim::Pc& pc) {
    pc.SetFreeBytes('C', 60'000'000);
    pc.SetFreeBytes('D', 50'000'000);
}

// The rescue floppy in A: and two files left in each of C:\DOS, C:\WINDOWS and
// C:\WINDOWS\SYSTEM: the sequence copies the trees, and a short copy keeps a machine run short.
inline void RescueInSmallTrees(sim::Pc& pc) {
    PutRescueIn(pc);
    for (const char* directory : {"C:\\DOS", "C:\\WINDOWS", "C:\\WINDOWS\\SYSTEM"}) {
        int kept = 0;
        for (const sim::Entry& e : pc.HostList(directory))
            if (!(e.attributes & 0x10) && ++kept > 2) pc.HostRemove(std::string(directory) + "\\" + e.name);
    }
}

inline const Scenario kInstallerScenarios[] = {
    {.name = "InstallerOneParameter", .profile = "floppy-made", .prepare = {}, .cwd = "C:\\SYSTEME", .command = "EINBAUEN D"},
    {.name = "InstallerOneParameterEsc", .profile = "floppy-made", .prepare = {}, .cwd = "C:\\SYSTEME", .keys = "ESC",
     .command = "EINBAUEN D"},
    {.name = "InstallerFromRoot", .profile = "floppy-made", .prepare = {}, .command = "EINBAUEN D D"},
    {.name = "InstallerUnrecognisedSector", .profile = "floppy-made",
     .prepare = [](sim::Pc& pc) { WriteForeignSector(pc, ""); }, .cwd = "C:\\SYSTEME", .command = "EINBAUEN D D"},
    {.name = "InstallerSummary", .profile = "floppy-made",
     .prepare = [](sim::Pc& pc) { WriteForeignSector(pc, ""); }, .cwd = "C:\\SYSTEME", .keys = "SPACE",
     .command = "EINBAUEN D D"},
    {.name = "InstallerSummaryEsc", .profile = "floppy-made",
     .prepare = [](sim::Pc& pc) { WriteForeignSector(pc, ""); }, .cwd = "C:\\SYSTEME", .keys = "SPACE ESC",
     .command = "EINBAUEN D D"},
    {.name = "InstallerForeignSector", .profile = "floppy-made",
     .prepare = [](sim::Pc& pc) { WriteForeignSector(pc, "IBMBIO  COMIBMDOS  COM"); }, .cwd = "C:\\SYSTEME",
     .command = "EINBAUEN D D"},
    {.name = "InstallerNoWindowsTree", .profile = "floppy-made", .prepare = NoWindowsTree,
     .cwd = "C:\\SYSTEME", .command = "EINBAUEN D D"},
    {.name = "InstallerWindows95InWindows", .profile = "floppy-made", .prepare = Windows95OverWindows,
     .cwd = "C:\\SYSTEME", .command = "EINBAUEN D D"},
    {.name = "InstallerPreparedOnC", .profile = "prepared-c", .prepare = {}, .cwd = "C:\\SYSTEME", .command = "EINBAUEN D D"},
    {.name = "InstallerDblspace", .profile = "floppy-made", .prepare = DblspaceInConfig,
     .cwd = "C:\\SYSTEME", .command = "EINBAUEN D D"},
    {.name = "InstallerSpace", .profile = "floppy-made", .prepare = LittleFreeSpace, .cwd = "C:\\SYSTEME",
     .qemu = kQemuFreeSpace, .command = "EINBAUEN D D"},
    {.name = "InstallerDriveQuestion", .profile = "floppy-made", .prepare = {}, .cwd = "C:\\SYSTEME",
     .qemu = kQemuFreeSpace, .command = "EINBAUEN D D"},
    {.name = "InstallerDriveChosen", .profile = "floppy-made", .prepare = {}, .cwd = "C:\\SYSTEME", .keys = "D J",
     .qemu = kQemuFreeSpace, .command = "EINBAUEN D D"},
    // The sequence with the rescue floppy in A:: the drive markers on A: and C:, the trees, the final
    // screen, the removal box, and with the floppy taken out the restart.
    {.name = "InstallerFinalScreen", .profile = "floppy-made", .prepare = RescueInSmallTrees,
     .cwd = "C:\\SYSTEME", .keys = "C J ENTER", .dosbox = kDosboxMarkers, .command = "EINBAUEN D D"},
    {.name = "InstallerRemoveDiskette", .profile = "floppy-made", .prepare = RescueInSmallTrees,
     .cwd = "C:\\SYSTEME", .keys = "D J ENTER ENTER", .dosbox = kDosboxMarkers, .command = "EINBAUEN D D"},
    {.name = "InstallerRestart", .profile = "floppy-made", .prepare = RescueInSmallTrees, .cwd = "C:\\SYSTEME",
     .keys = "C J ENTER ENTER DISK-OUT ENTER",
     .dosbox = {Compare::Refused, "DOSBox reads all keys from the start and keeps A: as mounted"},
     .command = "EINBAUEN D D"},
};

// The whole installation for C: on the full-size floppy-made with the rescue floppy in A:: every
// tree copied, the backups on C: and on the floppy, the guards, the start files back with the
// call line, the paths patched, level 002. One run per engine, each as far as it can go:
// DOSBox cannot take the diskette out and ends at the removal box (everything is written by
// the final screen), QEMU goes on to the restart. QEMU copies some 8 files a second (its code
// translation is the cost, not the disk), so the trees' 550 files take over a minute there.
inline const Scenario kInstallerFullRunDosbox[] = {
    {.name = "InstallerFullRunOnC", .profile = "floppy-made", .prepare = PutRescueIn, .cwd = "C:\\SYSTEME",
     .keys = "C J ENTER ENTER", .dosbox = kDosboxMarkers, .command = "EINBAUEN D D"},
};
inline const Scenario kInstallerFullRunQemu[] = {
    {.name = "InstallerFullRunOnC", .profile = "floppy-made", .prepare = PutRescueIn, .cwd = "C:\\SYSTEME",
     .keys = "C J ENTER ENTER DISK-OUT ENTER", .command = "EINBAUEN D D", .limit = 240},
};

}  // namespace dosbox_test
