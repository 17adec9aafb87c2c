// The ready-made PCs, each built from the one before it as an installation would leave the
// disk: plain MS-DOS with Windows for Workgroups, prepared by the installer (trees on C: or
// D:), completed after Windows 95's set-up with MS-DOS active, and the same with Windows 95
// active. Names come from the catalogue so the profiles follow it.
#include <string>

#include "common/disk/catalogue.h"
#include "simulation/profiles/large_windows.h"
#include "simulation/profiles/floppy_made.h"
#include "simulation/profiles/installer_files.h"
#include "simulation/profiles/marker_texts.h"
#include "simulation/profiles/profile_files.h"
#include "simulation/profiles/profiles.h"
#include "simulation/profiles/rescue_floppy.h"
#include "simulation/profiles/staged.h"
#include "platform/sim/sim_state.h"

namespace sim {

using namespace zw;

namespace {

constexpr uint8_t kPlain = kAttrArchive;
constexpr uint8_t kBootFile = kAttrReadOnly | kAttrHidden | kAttrSystem | kAttrArchive;  // 39
constexpr uint8_t kBootFileRead = kAttrHidden | kAttrArchive;                            // 34
constexpr uint8_t kMarker = kAttrReadOnly | kAttrArchive;

std::string Str(TextView text) { return std::string(text.data(), text.size()); }

std::string SectorBytes(const std::array<uint8_t, 512>& sector) {
    return std::string(reinterpret_cast<const char*>(sector.data()), sector.size());
}

void Copy(Pc& pc, std::string_view from, std::string_view to) {
    pc.HostWriteFile(to, *pc.HostReadFile(from), *pc.HostAttributes(from));
}

void Move(Pc& pc, std::string_view from, std::string_view to) {
    Copy(pc, from, to);
    pc.HostRemove(from);
}

// The files of one directory into another (no subdirectories), as the tree copy does. With
// iniWindows, the INI files come out as the path patcher leaves them: naming that Windows
// directory, archive only (it reads every one as archive, read-only ones too).
void CopyFiles(Pc& pc, const std::string& from, const std::string& to, std::string_view iniWindows = {}) {
    pc.HostMkdir(to);
    for (const Entry& entry : pc.HostList(from)) {
        if (entry.attributes & kAttrDirectory) continue;
        const std::string target = to + "\\" + entry.name;
        if (!iniWindows.empty() && entry.name.ends_with(".INI"))
            pc.HostWriteFile(target, WindowsIni(entry.name, iniWindows), kAttrArchive);
        else
            Copy(pc, from + "\\" + entry.name, target);
    }
}

void WriteDirectory(Pc& pc, const std::string& directory, const std::vector<ProfileFile>& files) {
    pc.HostMkdir(directory);
    for (const auto& file : files) pc.HostWriteFile(directory + "\\" + file.name, file.bytes, file.attributes);
}

// --- the steps ----------------------------------------------------------------------------

void MakePlain(Pc& pc) {
    pc = Pc();
    pc.AddDrive('C', kProfileDriveC, 150'000'000);
    pc.AddDrive('D', DriveGeometry{500'000'000, 16, 512}, 200'000'000);
    pc.HostSetVolumeLabel('C', "FESTPLATTE");
    pc.HostSetVolumeLabel('D', "DATEN");

    const auto& dos = kDosSet;
    pc.HostWriteFile(Str(dos[0].live), DosConfigSys("C:\\DOS"));
    pc.HostWriteFile(Str(dos[1].live), DosAutoexecBat("C:\\DOS", "C:\\WINDOWS", false));
    pc.HostWriteFile(Str(dos[2].live), SyntheticBytes("MS-DOS 6.22 COMMAND.COM"));
    pc.HostWriteFile(Str(dos[3].live), SyntheticBytes("MS-DOS 6.22 MSDOS.SYS"), kBootFile);
    pc.HostWriteFile(Str(dos[4].live), SyntheticBytes("MS-DOS 6.22 IO.SYS"), kBootFile);
    pc.HostWriteFile(Str(dos[5].live), SyntheticBytes("MS-DOS 6.22 DBLSPACE.BIN"), kBootFile);
    pc.HostWriteFile(Str(dos[6].live), SyntheticBytes("Windows for Workgroups WINA20.386"));
    WriteDirectory(pc, Str(kDirDos), DosDirectoryFiles());
    WriteDirectory(pc, Str(kDirWindows), WindowsDirectoryFiles());
    WriteDirectory(pc, Str(kDirWindows) + "\\SYSTEM", WindowsSystemFiles());
    pc.WriteBootSector(MsDosBootSector());
}

// What a finished EINBAUEN run leaves on floppy-made, with the Windows 95 trees on drive, in
// the order of its steps; the rescue floppy gets its part at the end.
void Prepare(Pc& pc, char drive) {
    const bool onD = drive == 'D';
    const std::string dos7 = Str(onD ? kDirDos7D : kDirDos7C);
    const std::string win95 = Str(onD ? kDirWin95D : kDirWin95C);
    const std::string systeme = Str(kDirSystemeC);

    // The drive marker; the user's start files back in place of the substitutes.
    const char* driveMarker = onD ? "DDD" : "CCC";
    pc.HostWriteFile(systeme + "\\NOTKENN." + driveMarker, InstallerMarker(driveMarker), kMarker);
    Move(pc, Str(kConfigZwo), Str(kDosSet[0].live));
    Move(pc, Str(kAutoexecZwo), Str(kDosSet[1].live));

    // Tree copy; the path patcher turns the INI files of the new Windows to it, every one
    // left archive only.
    CopyFiles(pc, Str(kDirDos), dos7);
    CopyFiles(pc, Str(kDirWindows), win95, win95);
    CopyFiles(pc, Str(kDirWindows) + "\\SYSTEM", win95 + "\\SYSTEM");

    // Backup on C:, the guard batch files, the switcher and the repair program.
    pc.HostWriteFile(Str(kBootDosC), SectorBytes(MsDosBootSector()), kBootFile);
    for (const char* tool : {"DBLSPACE", "SCANDISK", "DEFRAG"}) {
        const std::string base = Str(kDirDos) + "\\" + tool;
        Move(pc, base + ".EXE", base + ".EX-");
        pc.HostWriteFile(base + ".BAT", GuardBatchFile(tool));
    }
    for (const Slot& slot : kDosSet) Copy(pc, Str(slot.live), Str(slot.backup));
    Copy(pc, Str(kDosSet[0].live), Str(kDosConfigOriginal));
    Copy(pc, Str(kDosSet[1].live), Str(kDosAutoexecOriginal));
    for (int i : {0, 1, 5, 6}) Copy(pc, Str(kDosSet[i].live), Str(kDosSet[i].parked));
    Copy(pc, systeme + "\\ZWEIWELT.DAT", Str(kSwitcherExe));
    Copy(pc, systeme + "\\REPARIER.DAT", Str(kRepairInstalled));

    // Path patcher and call line; level 002.
    pc.HostWriteFile(dos7 + "\\DOSSHELL.BAT", DosshellBat(drive));
    pc.HostWriteFile(Str(kDosSet[1].parked), DosAutoexecBat("C:\\DOS", "C:\\WINDOWS", true));
    pc.HostWriteFile(Str(kDosSet[0].live), DosConfigSys(dos7));
    pc.HostWriteFile(Str(kDosSet[1].live), DosAutoexecBat(dos7, win95, true));
    pc.HostRemove(systeme + "\\NOTKENN.001");
    pc.HostWriteFile(systeme + "\\NOTKENN.002", InstallerMarker("002"), kMarker);

    // The prepared start files saved once more.
    Copy(pc, Str(kDosSet[0].parked), Str(kDosSet[0].backup));
    Copy(pc, Str(kDosSet[1].parked), Str(kDosSet[1].backup));
    Copy(pc, Str(kDosSet[0].live), Str(kDosConfigPatched));
    Copy(pc, Str(kDosSet[1].live), Str(kDosAutoexecPatched));
    PrepareRescueFloppy(pc);
}

// Renames the leaving set to its parking names and brings the other one in; reserve
// markers stay where they are.
void SwitchSets(Pc& pc, const Slot* leaving, size_t leavingCount, const Slot* coming,
                size_t comingCount) {
    for (size_t i = 0; i < leavingCount; ++i)
        if (pc.HostAttributes(Str(leaving[i].live))) Move(pc, Str(leaving[i].live), Str(leaving[i].parked));
    for (size_t i = 0; i < comingCount; ++i)
        if (pc.HostAttributes(Str(coming[i].parked))) Move(pc, Str(coming[i].parked), Str(coming[i].live));
}

// Windows 95 set up in C:\WIN-95, its data completed, and a switch back to MS-DOS.
void Complete(Pc& pc) {
    const std::string win95 = Str(kDirWin95C);
    WriteDirectory(pc, Str(kDirWin95CommandC), Windows95CommandFiles());

    // Windows 95's set-up keeps the MS-DOS start files and system files under its names.
    Copy(pc, Str(kDosSet[0].live), Str(kConfigDos));
    Copy(pc, Str(kDosSet[1].live), Str(kAutoexecDos));
    Move(pc, Str(kDosSet[2].live), Str(kCommandDos));
    Move(pc, Str(kDosSet[3].live), Str(kMsdosDos));
    Move(pc, Str(kDosSet[4].live), Str(kIoDos));
    pc.HostRemove(Str(kDosSet[5].live));  // its own DBLSPACE.BIN replaces it
    pc.HostRemove(Str(kDosSet[6].live));
    pc.HostWriteFile(Str(kW95Set[0].live), Windows95ConfigSys(win95));
    pc.HostWriteFile(Str(kW95Set[1].live), Windows95AutoexecBat(win95, CallLine::First));
    pc.HostWriteFile(Str(kW95Set[2].live), SyntheticBytes("Windows 95 COMMAND.COM"));
    pc.HostWriteFile(Str(kW95Set[3].live), Windows95MsdosSys(win95), kBootFile);
    pc.HostWriteFile(Str(kW95Set[4].live), SyntheticBytes("Windows 95 IO.SYS"), kBootFile);
    pc.HostWriteFile(Str(kW95Set[5].live), SyntheticBytes("Windows 95 DBLSPACE.BIN"), kBootFile);
    pc.HostWriteFile(Str(kW95Set[6].live), SyntheticBytes("Windows 95 DRVSPACE.BIN"), kBootFile);

    // The completion under Windows 95: the counters, its backups and boot sector. Counters
    // and reserve markers get no attributes of their own, the level markers read-only.
    pc.HostWriteFile(Str(kMarkerBoot4), BootCounterMarker(), kPlain);
    pc.HostWriteFile(Str(kMarkerTestDos), TestDosMarker(), kPlain);
    for (const Slot& slot : kW95Set) {
        if (pc.HostAttributes(Str(slot.live))) {
            Copy(pc, Str(slot.live), Str(slot.backup));
        } else {
            pc.HostWriteFile(Str(slot.backup) + "R", ReserveMarker(), kPlain);
            pc.HostWriteFile(Str(slot.parked) + "R", ReserveMarker(), kPlain);
        }
    }
    pc.HostWriteFile(Str(kMarkerDataSaved), InstallerMarker("003"), kMarker);

    // The switch back to MS-DOS: Windows 95's boot sector saved, MS-DOS's written.
    pc.HostWriteFile(Str(kBootW95C), SectorBytes(Windows95BootSector()), kBootFile);
    pc.HostSetAttributes(Str(kBootDosC), kBootFileRead);
    pc.WriteBootSector(MsDosBootSector());
    SwitchSets(pc, kW95Set, kW95SlotCount, kDosSet, kDosSlotCount);

    // The complete data saved to the rescue floppy.
    pc.HostRemove(Str(kDirSystemeC) + "\\NOTKENN.002");
    pc.HostWriteFile(Str(kMarkerFloppyComplete), InstallerMarker("003"), kMarker);
}

void ActivateWindows95(Pc& pc) {
    pc.HostSetAttributes(Str(kBootW95C), kBootFileRead);
    pc.WriteBootSector(Windows95BootSector());
    SwitchSets(pc, kDosSet, kDosSlotCount, kW95Set, kW95SlotCount);
}

// Free space as the profile promises it, and entries in name order so a profile in memory
// searches exactly like the same profile saved and loaded again.
void Finish(Pc& pc) {
    pc.state().SortDirectories();
    pc.SetFreeBytes('C', 150'000'000);
    pc.SetFreeBytes('D', 200'000'000);
}

// The profile of realistic size: base with a Windows of some 30 MB more.
constexpr std::string_view kLargeName = "floppy-made-large", kLargeBase = "floppy-made";

bool MakeLarge(std::string_view base, Pc& pc) {
    if (!MakeProfile(base, pc)) return false;
    AddLargeWindowsFiles(pc);
    return true;
}

}  // namespace

std::vector<std::string_view> ProfileNames() {
    return {"plain", "staged", "floppy-made", "prepared-c", "prepared-d", "complete-dos", "complete-w95", kLargeName};
}

bool MakeProfile(std::string_view name, Pc& pc) {
    if (name == "plain") {
        MakePlain(pc);
    } else if (name == "floppy-made") {
        MakePlain(pc);
        MakeFloppyMade(pc);
    } else if (name == "staged") {
        MakePlain(pc);
        StageInstallation(pc);
    } else if (name == "prepared-c" || name == "prepared-d") {
        MakePlain(pc);
        MakeFloppyMade(pc);
        Prepare(pc, name == "prepared-d" ? 'D' : 'C');
    } else if (name == "complete-dos" || name == "complete-w95") {
        MakePlain(pc);
        MakeFloppyMade(pc);
        Prepare(pc, 'C');
        Complete(pc);
        CompleteRescueFloppy(pc);
        if (name == "complete-w95") ActivateWindows95(pc);
    } else if (name == kLargeName) {
        if (!MakeLarge(kLargeBase, pc)) return false;
    } else {
        return false;
    }
    Finish(pc);
    return true;
}

}  // namespace sim
