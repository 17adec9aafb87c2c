// Every path the system works with, and the two boot-file sets with their live, parking,
// backup and floppy names. Nothing here is configurable: the names are the state on disk.
#pragma once

#include <stdint.h>

#include "common/text.h"

namespace zw {

// Each name is spelt once: a name used in more than one directory is a piece here, and its
// paths are joined from it at compile time (kJoined). A name is a reference to its stored
// text, which a call takes as a TextView made on the spot: a TextView constant of its own
// would be one more object in every program that passes it. Where an MS-DOS service or a
// list of names takes the name zero-terminated, that spelling (kAsciiz) stands next to it.
inline constexpr const auto& kBackslash = kStoredText<"\\">;
inline constexpr const auto& kDriveNameC = kStoredText<"C:">;  // the root, joined with \name

// Directories
inline constexpr const auto& kRootC = kStoredText<"C:\\">;
inline constexpr const auto& kRootA = kStoredText<"A:\\">;
inline constexpr const auto& kDirDos = kStoredText<"C:\\DOS">;
inline constexpr const auto& kDirWindows = kStoredText<"C:\\WINDOWS">;
// The subdirectories of a Windows tree, by their names alone.
inline constexpr const auto& kSubdirCommand = kStoredText<"COMMAND">;
inline constexpr const char* kSubdirCommandZ = kAsciiz<kSubdirCommand>;
inline constexpr const auto& kSubdirSystem = kStoredText<"SYSTEM">;
inline constexpr const char* kSubdirSystemZ = kAsciiz<kSubdirSystem>;
inline constexpr const auto& kSubdirFonts = kStoredText<"FONTS">;
inline constexpr const char* kSubdirFontsZ = kAsciiz<kSubdirFonts>;
inline constexpr const auto& kSubdirMedia = kStoredText<"MEDIA">;
inline constexpr const char* kSubdirMediaZ = kAsciiz<kSubdirMedia>;
inline constexpr const auto& kSubdirTemp = kStoredText<"TEMP">;
inline constexpr const char* kSubdirTempZ = kAsciiz<kSubdirTemp>;
inline constexpr const auto& kDirWindowsCommand = kJoined<kDirWindows, kBackslash, kSubdirCommand>;
inline constexpr const auto& kDirWindowsSystem = kJoined<kDirWindows, kBackslash, kSubdirSystem>;
// The trees the installation makes, by their place below a drive's root ("\DOS-7").
inline constexpr const auto& kTreeDos7 = kStoredText<"\\DOS-7">;
inline constexpr const auto& kTreeWin95 = kStoredText<"\\WIN-95">;
inline constexpr const auto& kTreeWin95System = kJoined<kTreeWin95, kBackslash, kSubdirSystem>;
inline constexpr const auto& kDriveNameD = kStoredText<"D:">;
inline constexpr const auto& kDirDos7C = kJoined<kDriveNameC, kTreeDos7>;
inline constexpr const auto& kDirWin95C = kJoined<kDriveNameC, kTreeWin95>;
inline constexpr const auto& kDirWin95CommandC = kJoined<kDirWin95C, kBackslash, kSubdirCommand>;
inline constexpr const auto& kDirDos7D = kJoined<kDriveNameD, kTreeDos7>;
inline constexpr const auto& kDirWin95D = kJoined<kDriveNameD, kTreeWin95>;
inline constexpr const auto& kDirWin95CommandD = kJoined<kDirWin95D, kBackslash, kSubdirCommand>;
inline constexpr const auto& kTreeSysteme = kStoredText<"\\SYSTEME">;
inline constexpr const auto& kDriveNameA = kStoredText<"A:">;
inline constexpr const auto& kDirSystemeC = kJoined<kDriveNameC, kTreeSysteme>;
inline constexpr const auto& kDirSystemeA = kJoined<kDriveNameA, kTreeSysteme>;
inline constexpr const char* kDirSystemeAZ = kAsciiz<kDirSystemeA>;
inline constexpr const auto& kDirOriginalA = kStoredText<"A:\\ORIGINAL">;
inline constexpr const char* kDirOriginalAZ = kAsciiz<kDirOriginalA>;
// Made and removed again to learn whether a diskette takes a write.
inline constexpr const auto& kWriteProbeName = kStoredText<"TX1">;
inline constexpr const auto& kDirWriteProbeA = kJoined<kRootA, kWriteProbeName>;
inline constexpr const char* kDirWriteProbeAZ = kAsciiz<kDirWriteProbeA>;
// Every entry of a directory, joined behind it.
inline constexpr const auto& kAllEntries = kStoredText<"\\*.*">;
inline constexpr const auto& kIniFiles = kStoredText<"*.INI">;
inline constexpr const auto& kDirSystemeAEntries = kJoined<kDirSystemeA, kAllEntries>;
inline constexpr const char* kDirSystemeAEntriesZ = kAsciiz<kDirSystemeAEntries>;
// Windows 95's recycle bins, one per drive letter from C: to J:.
inline constexpr TextView kRecycleBins[8] = {
    "C:\\RECYCLED"_t, "D:\\RECYCLED"_t, "E:\\RECYCLED"_t, "F:\\RECYCLED"_t,
    "G:\\RECYCLED"_t, "H:\\RECYCLED"_t, "I:\\RECYCLED"_t, "J:\\RECYCLED"_t,
};

// Names in C:\DOS (some of them copied to A:\) and the start files' names
inline constexpr const auto& kCountrySysName = kStoredText<"COUNTRY.SYS">;
inline constexpr const auto& kKeybComName = kStoredText<"KEYB.COM">;
inline constexpr const auto& kKeyboardSysName = kStoredText<"KEYBOARD.SYS">;
inline constexpr const auto& kSysComName = kStoredText<"SYS.COM">;
inline constexpr const auto& kUndeleteExeName = kStoredText<"UNDELETE.EXE">;
inline constexpr const auto& kCommandComName = kStoredText<"COMMAND.COM">;
inline constexpr const auto& kConfigSysName = kStoredText<"CONFIG.SYS">;
inline constexpr const auto& kAutoexecBatName = kStoredText<"AUTOEXEC.BAT">;
inline constexpr const auto& kDosshellBatName = kStoredText<"DOSSHELL.BAT">;

// Names in C:\SYSTEME (the floppy's in A:\SYSTEME), without their directory
inline constexpr uint8_t kDosSlotCount = 7;
inline constexpr uint8_t kW95SlotCount = 8;
inline constexpr TextView kDosSetNames[kDosSlotCount] = {
    "DOS-01"_t, "DOS-02"_t, "DOS-03"_t, "DOS-04"_t, "DOS-05"_t, "DOS-06"_t, "DOS-07"_t,
};
inline constexpr TextView kW95SetNames[kW95SlotCount] = {
    "W95-01"_t, "W95-02"_t, "W95-03"_t, "W95-04"_t, "W95-05"_t, "W95-06"_t, "W95-07"_t, "W95-08"_t,
};
// The same names zero-terminated, for the lists that join them to a directory.
inline constexpr const char* kDosSetNamesZ[kDosSlotCount] = {
    kAsciiz<kDosSetNames[0]>, kAsciiz<kDosSetNames[1]>, kAsciiz<kDosSetNames[2]>,
    kAsciiz<kDosSetNames[3]>, kAsciiz<kDosSetNames[4]>, kAsciiz<kDosSetNames[5]>,
    kAsciiz<kDosSetNames[6]>,
};
inline constexpr const char* kW95SetNamesZ[kW95SlotCount] = {
    kAsciiz<kW95SetNames[0]>, kAsciiz<kW95SetNames[1]>, kAsciiz<kW95SetNames[2]>,
    kAsciiz<kW95SetNames[3]>, kAsciiz<kW95SetNames[4]>, kAsciiz<kW95SetNames[5]>,
    kAsciiz<kW95SetNames[6]>, kAsciiz<kW95SetNames[7]>,
};
// A reserve marker: the slot's name with R appended.
inline constexpr const auto& kReserveSuffix = kStoredText<"R">;
inline constexpr TextView kDosReserveNames[2] = {kJoined<kDosSetNames[5], kReserveSuffix>,
                                                 kJoined<kDosSetNames[6], kReserveSuffix>};
inline constexpr TextView kW95ReserveNames[3] = {kJoined<kW95SetNames[5], kReserveSuffix>,
                                                 kJoined<kW95SetNames[6], kReserveSuffix>,
                                                 kJoined<kW95SetNames[7], kReserveSuffix>};
inline constexpr const char* kDosReserveNamesZ[2] = {kAsciiz<kDosReserveNames[0]>,
                                                     kAsciiz<kDosReserveNames[1]>};
inline constexpr const char* kW95ReserveNamesZ[3] = {
    kAsciiz<kW95ReserveNames[0]>, kAsciiz<kW95ReserveNames[1]>, kAsciiz<kW95ReserveNames[2]>,
};
inline constexpr const auto& kDosConfigOriginalName = kStoredText<"DOS-01-A">;
inline constexpr const char* kDosConfigOriginalNameZ = kAsciiz<kDosConfigOriginalName>;
inline constexpr const auto& kDosAutoexecOriginalName = kStoredText<"DOS-02-A">;
inline constexpr const char* kDosAutoexecOriginalNameZ = kAsciiz<kDosAutoexecOriginalName>;
inline constexpr const auto& kDosConfigPatchedName = kStoredText<"DOS-01-W">;
inline constexpr const char* kDosConfigPatchedNameZ = kAsciiz<kDosConfigPatchedName>;
inline constexpr const auto& kDosAutoexecPatchedName = kStoredText<"DOS-02-W">;
inline constexpr const char* kDosAutoexecPatchedNameZ = kAsciiz<kDosAutoexecPatchedName>;
// The boot-sector files (extension: three bytes C4h).
inline constexpr const auto& kBootDosName = kStoredText<"BOOT-DOS.───">;
inline constexpr const char* kBootDosNameZ = kAsciiz<kBootDosName>;
inline constexpr const auto& kBootW95Name = kStoredText<"BOOT-W95.───">;
inline constexpr const char* kBootW95NameZ = kAsciiz<kBootW95Name>;
// The switcher's start counter W1 to W4; W0 is only ever deleted.
inline constexpr TextView kBootCounterNames[5] = {"W0"_t, "W1"_t, "W2"_t, "W3"_t, "W4"_t};
inline constexpr const char* kBootCounterNamesZ[5] = {
    kAsciiz<kBootCounterNames[0]>, kAsciiz<kBootCounterNames[1]>, kAsciiz<kBootCounterNames[2]>,
    kAsciiz<kBootCounterNames[3]>, kAsciiz<kBootCounterNames[4]>,
};
inline constexpr const auto& kSwitchMarkerName = kStoredText<"WECHSLE">;
inline constexpr const auto& kTestDosName = kStoredText<"TEST-DOS.DOS">;
inline constexpr const char* kTestDosNameZ = kAsciiz<kTestDosName>;
inline constexpr const auto& kSwitchIniName = kStoredText<"WECHSEL.INI">;
inline constexpr const char* kSwitchIniNameZ = kAsciiz<kSwitchIniName>;
// The level markers NOTKENN.<suffix>.
inline constexpr const auto& kMarkerStem = kStoredText<"NOTKENN.">;
inline constexpr const auto& kMarkerSuffix001 = kStoredText<"001">;
inline constexpr const auto& kMarkerSuffix002 = kStoredText<"002">;
inline constexpr const auto& kMarkerSuffix003 = kStoredText<"003">;
inline constexpr const auto& kMarkerSuffixDat = kStoredText<"DAT">;
inline constexpr const auto& kMarkerSuffixC = kStoredText<"CCC">;
inline constexpr const auto& kMarkerSuffixD = kStoredText<"DDD">;
inline constexpr const auto& kMarker001Name = kJoined<kMarkerStem, kMarkerSuffix001>;
inline constexpr const char* kMarker001NameZ = kAsciiz<kMarker001Name>;
inline constexpr const auto& kMarker002Name = kJoined<kMarkerStem, kMarkerSuffix002>;
inline constexpr const char* kMarker002NameZ = kAsciiz<kMarker002Name>;
inline constexpr const auto& kMarker003Name = kJoined<kMarkerStem, kMarkerSuffix003>;
inline constexpr const char* kMarker003NameZ = kAsciiz<kMarker003Name>;
inline constexpr const auto& kMarkerDatName = kJoined<kMarkerStem, kMarkerSuffixDat>;
inline constexpr const char* kMarkerDatNameZ = kAsciiz<kMarkerDatName>;
inline constexpr const auto& kMarkerCName = kJoined<kMarkerStem, kMarkerSuffixC>;
inline constexpr const char* kMarkerCNameZ = kAsciiz<kMarkerCName>;
inline constexpr const auto& kMarkerDName = kJoined<kMarkerStem, kMarkerSuffixD>;
inline constexpr const char* kMarkerDNameZ = kAsciiz<kMarkerDName>;
// The programs and texts as the medium holds them and as C:\SYSTEME holds them after the
// staging: the two programs run from there are renamed to .EXE.
inline constexpr const auto& kFirstRunStagedName = kStoredText<"ERSTLAUF.DAT">;
inline constexpr const auto& kFirstRunName = kStoredText<"ERSTLAUF.EXE">;
inline constexpr const char* kFirstRunNameZ = kAsciiz<kFirstRunName>;
inline constexpr const auto& kInstallerStagedName = kStoredText<"EINBAUEN.DAT">;
inline constexpr const auto& kInstallerName = kStoredText<"EINBAUEN.EXE">;
inline constexpr const char* kInstallerNameZ = kAsciiz<kInstallerName>;
inline constexpr const auto& kSwitcherStagedName = kStoredText<"ZWEIWELT.DAT">;
inline constexpr const char* kSwitcherStagedNameZ = kAsciiz<kSwitcherStagedName>;
inline constexpr const auto& kSwitcherName = kStoredText<"ZWEIWELT.EXE">;
inline constexpr const char* kSwitcherNameZ = kAsciiz<kSwitcherName>;
inline constexpr const auto& kRepairStagedName = kStoredText<"REPARIER.DAT">;
inline constexpr const char* kRepairStagedNameZ = kAsciiz<kRepairStagedName>;
inline constexpr const auto& kRepairName = kStoredText<"REPARIER.EXE">;
inline constexpr const char* kRepairNameZ = kAsciiz<kRepairName>;
inline constexpr const auto& kHelpFileName = kStoredText<"RATGEBER.TXT">;
inline constexpr const char* kHelpFileNameZ = kAsciiz<kHelpFileName>;
inline constexpr const auto& kForewordName = kStoredText<"VORWORT.TXT">;
inline constexpr const auto& kReaderName = kStoredText<"LESEN.EXE">;
inline constexpr const char* kReaderNameZ = kAsciiz<kReaderName>;
inline constexpr const auto& kInstallBatName = kStoredText<"INSTALL.BAT">;
inline constexpr const char* kInstallBatNameZ = kAsciiz<kInstallBatName>;
inline constexpr const auto& kStagingScratchName = kStoredText<"ANLAUFEN.$$$">;

// Joined names of C:\, A:\, C:\DOS, A:\ORIGINAL, C:\SYSTEME and A:\SYSTEME.
template <const auto& Name>
inline constexpr const auto& kInRootC = kJoined<kRootC, Name>;
template <const auto& Name>
inline constexpr const auto& kInRootA = kJoined<kRootA, Name>;
template <const auto& Name>
inline constexpr const auto& kInDos = kJoined<kDirDos, kBackslash, Name>;
template <const auto& Name>
inline constexpr const auto& kInOriginalA = kJoined<kDirOriginalA, kBackslash, Name>;
template <const auto& Name>
inline constexpr const auto& kInSystemeC = kJoined<kDirSystemeC, kBackslash, Name>;
template <const auto& Name>
inline constexpr const auto& kInSystemeA = kJoined<kDirSystemeA, kBackslash, Name>;

// Boot-sector files
inline constexpr const auto& kBootDosC = kInSystemeC<kBootDosName>;
inline constexpr const auto& kBootW95C = kInSystemeC<kBootW95Name>;
inline constexpr const auto& kBootDosA = kInSystemeA<kBootDosName>;
inline constexpr const auto& kBootW95A = kInSystemeA<kBootW95Name>;

// Markers
inline constexpr const auto& kMarkerSwitch = kInSystemeC<kSwitchMarkerName>;
inline constexpr const auto& kMarkerBoot1 = kInSystemeC<kBootCounterNames[1]>;
inline constexpr const auto& kMarkerBoot2 = kInSystemeC<kBootCounterNames[2]>;
inline constexpr const auto& kMarkerBoot3 = kInSystemeC<kBootCounterNames[3]>;
inline constexpr const auto& kMarkerBoot4 = kInSystemeC<kBootCounterNames[4]>;
inline constexpr const auto& kMarkerTestDos = kInSystemeC<kTestDosName>;
inline constexpr const auto& kMarkerDataSaved = kInRootC<kMarker003Name>;
inline constexpr const auto& kMarkerFloppyComplete = kInSystemeC<kMarker003Name>;
inline constexpr const auto& kMarker001C = kInSystemeC<kMarker001Name>;
inline constexpr const auto& kMarker002C = kInSystemeC<kMarker002Name>;
inline constexpr const auto& kMarkerCC = kInSystemeC<kMarkerCName>;
inline constexpr const auto& kMarkerDC = kInSystemeC<kMarkerDName>;

// Windows 95's own copies of the MS-DOS start files
inline constexpr const auto& kConfigDos = kStoredText<"C:\\CONFIG.DOS">;
inline constexpr const auto& kAutoexecDos = kStoredText<"C:\\AUTOEXEC.DOS">;
inline constexpr const auto& kCommandDos = kStoredText<"C:\\COMMAND.DOS">;
inline constexpr const auto& kIoDos = kStoredText<"C:\\IO.DOS">;
inline constexpr const auto& kMsdosDos = kStoredText<"C:\\MSDOS.DOS">;

// Programs, start files and scratch files
inline constexpr const auto& kSwitcherExe = kInRootC<kSwitcherName>;
inline constexpr const auto& kConfigSys = kInRootC<kConfigSysName>;
inline constexpr const auto& kAutoexecBat = kInRootC<kAutoexecBatName>;
inline constexpr const auto& kConfigSysA = kInRootA<kConfigSysName>;
inline constexpr const auto& kAutoexecBatA = kInRootA<kAutoexecBatName>;
inline constexpr const auto& kCommandInterpreter = kInDos<kCommandComName>;  // runs SYS
inline constexpr const auto& kSwitcherStaged = kInSystemeC<kSwitcherStagedName>;
inline constexpr const auto& kRepairStaged = kInSystemeC<kRepairStagedName>;
inline constexpr const auto& kRepairCopied = kInSystemeC<kRepairName>;
inline constexpr const auto& kRepairInstalled = kStoredText<"C:\\SYSTEME\\NOTSTART.EXE">;
inline constexpr const auto& kHelpFileC = kInSystemeC<kHelpFileName>;
inline constexpr const auto& kInstallBat = kInSystemeC<kInstallBatName>;
// Every staging copy and INSTALL.BAT are written here first and renamed into place, so a
// target name only ever holds a whole file: a failed write can leave nothing behind that a
// later staging would count.
inline constexpr const auto& kStagingScratch = kInSystemeC<kStagingScratchName>;
inline constexpr const auto& kScratchAutoexec = kStoredText<"C:\\SYSTEME\\PFAD_DAT">;
inline constexpr const auto& kScratchIni = kStoredText<"C:\\SYSTEME\\PFAD_INI">;
// The scratch file a copy goes to in its target's directory before it takes the target's place.
inline constexpr const auto& kReplaceScratchName = kStoredText<"ZWKOPIE.$$$">;
inline constexpr const auto& kConfigZwo = kStoredText<"C:\\CONFIG.ZWO">;
inline constexpr const auto& kAutoexecZwo = kStoredText<"C:\\AUTOEXEC.ZWO">;
inline constexpr const auto& kSubstituteConfig = kStoredText<"C:\\C#">;
inline constexpr const auto& kSubstituteAutoexec = kStoredText<"C:\\A#">;
// The same start-file names zero-terminated, for the renames of a start-file set.
inline constexpr const char* kConfigSysZ = kAsciiz<kConfigSys>;
inline constexpr const char* kAutoexecBatZ = kAsciiz<kAutoexecBat>;
inline constexpr const char* kConfigZwoZ = kAsciiz<kConfigZwo>;
inline constexpr const char* kAutoexecZwoZ = kAsciiz<kAutoexecZwo>;
inline constexpr const char* kSubstituteConfigZ = kAsciiz<kSubstituteConfig>;
inline constexpr const char* kSubstituteAutoexecZ = kAsciiz<kSubstituteAutoexec>;
inline constexpr const auto& kConfigNeu = kStoredText<"C:\\CONFIG.NEU">;
inline constexpr const auto& kAutoexecNeu = kStoredText<"C:\\AUTOEXEC.NEU">;

// Further backups of the user's MS-DOS start files
inline constexpr const auto& kDosConfigOriginal = kInSystemeC<kDosConfigOriginalName>;
inline constexpr const auto& kDosAutoexecOriginal = kInSystemeC<kDosAutoexecOriginalName>;
inline constexpr const auto& kDosConfigPatched = kInSystemeC<kDosConfigPatchedName>;
inline constexpr const auto& kDosAutoexecPatched = kInSystemeC<kDosAutoexecPatchedName>;
inline constexpr const auto& kDosConfigOriginalA = kInSystemeA<kDosConfigOriginalName>;
inline constexpr const auto& kDosAutoexecOriginalA = kInSystemeA<kDosAutoexecOriginalName>;
inline constexpr const auto& kDosConfigPatchedA = kInSystemeA<kDosConfigPatchedName>;
inline constexpr const auto& kDosAutoexecPatchedA = kInSystemeA<kDosAutoexecPatchedName>;

// The disk cache's device, opened by name to learn whether the cache is loaded.
inline constexpr const char* kDiskCacheDeviceName = kAsciiz<kStoredText<"SMARTAAR">>;

// MS-DOS's tools the installation puts out of reach: each program renamed to its disabled
// name, a batch file of the tool's name in its place.
inline constexpr const auto& kDblspaceExe = kStoredText<"C:\\DOS\\DBLSPACE.EXE">;
inline constexpr const auto& kDblspaceDisabled = kStoredText<"C:\\DOS\\DBLSPACE.EX-">;
inline constexpr const auto& kDblspaceBat = kStoredText<"C:\\DOS\\DBLSPACE.BAT">;
inline constexpr const auto& kScandiskExe = kStoredText<"C:\\DOS\\SCANDISK.EXE">;
inline constexpr const auto& kScandiskDisabled = kStoredText<"C:\\DOS\\SCANDISK.EX-">;
inline constexpr const auto& kScandiskBat = kStoredText<"C:\\DOS\\SCANDISK.BAT">;
inline constexpr const auto& kDefragExe = kStoredText<"C:\\DOS\\DEFRAG.EXE">;
inline constexpr const auto& kDefragDisabled = kStoredText<"C:\\DOS\\DEFRAG.EX-">;
inline constexpr const auto& kDefragBat = kStoredText<"C:\\DOS\\DEFRAG.BAT">;

// One slot of a boot-file set. An optional slot's file may be missing; then its reserve
// marker (the name with "R" appended) stands in the same directory instead.
struct Slot {
    TextView live;    // in C:\ while the set's system is active
    TextView parked;  // in C:\ while the other system is active
    TextView backup;  // in C:\SYSTEME
    TextView floppy;  // in A:\SYSTEME
    bool optional;
};

// The system files both sets hold under the same live name.
inline constexpr const auto& kCommandCom = kInRootC<kCommandComName>;
inline constexpr const auto& kMsdosSys = kStoredText<"C:\\MSDOS.SYS">;
inline constexpr const auto& kIoSys = kStoredText<"C:\\IO.SYS">;
inline constexpr const auto& kDblspaceBin = kStoredText<"C:\\DBLSPACE.BIN">;

inline constexpr Slot kDosSet[kDosSlotCount] = {
    {kConfigSys, kInRootC<kDosSetNames[0]>,
     kInSystemeC<kDosSetNames[0]>, kInSystemeA<kDosSetNames[0]>, false},
    {kAutoexecBat, kInRootC<kDosSetNames[1]>,
     kInSystemeC<kDosSetNames[1]>, kInSystemeA<kDosSetNames[1]>, false},
    {kCommandCom, kCommandDos,
     kInSystemeC<kDosSetNames[2]>, kInSystemeA<kDosSetNames[2]>, false},
    {kMsdosSys, kMsdosDos,
     kInSystemeC<kDosSetNames[3]>, kInSystemeA<kDosSetNames[3]>, false},
    {kIoSys, kIoDos,
     kInSystemeC<kDosSetNames[4]>, kInSystemeA<kDosSetNames[4]>, false},
    {kDblspaceBin, kInRootC<kDosSetNames[5]>,
     kInSystemeC<kDosSetNames[5]>, kInSystemeA<kDosSetNames[5]>, true},
    {"C:\\WINA20.386"_t, kInRootC<kDosSetNames[6]>,
     kInSystemeC<kDosSetNames[6]>, kInSystemeA<kDosSetNames[6]>, true},
};

inline constexpr Slot kW95Set[kW95SlotCount] = {
    {kConfigSys, kInRootC<kW95SetNames[0]>,
     kInSystemeC<kW95SetNames[0]>, kInSystemeA<kW95SetNames[0]>, false},
    {kAutoexecBat, kInRootC<kW95SetNames[1]>,
     kInSystemeC<kW95SetNames[1]>, kInSystemeA<kW95SetNames[1]>, false},
    {kCommandCom, kInRootC<kW95SetNames[2]>,
     kInSystemeC<kW95SetNames[2]>, kInSystemeA<kW95SetNames[2]>, false},
    {kMsdosSys, kInRootC<kW95SetNames[3]>,
     kInSystemeC<kW95SetNames[3]>, kInSystemeA<kW95SetNames[3]>, false},
    {kIoSys, kInRootC<kW95SetNames[4]>,
     kInSystemeC<kW95SetNames[4]>, kInSystemeA<kW95SetNames[4]>, false},
    {kDblspaceBin, kInRootC<kW95SetNames[5]>,
     kInSystemeC<kW95SetNames[5]>, kInSystemeA<kW95SetNames[5]>, true},
    {"C:\\DRVSPACE.BIN"_t, kInRootC<kW95SetNames[6]>,
     kInSystemeC<kW95SetNames[6]>, kInSystemeA<kW95SetNames[6]>, true},
    {"C:\\SCANDISK.LOG"_t, kInRootC<kW95SetNames[7]>,
     kInSystemeC<kW95SetNames[7]>, kInSystemeA<kW95SetNames[7]>, true},
};

// The reserve marker's three lines, each written with CR LF ("ZWEIWETT" as given).
inline constexpr TextView kReserveMarkerLines[3] = {
    "      DIESE ZWEIWETT-RESERVE-KENNDATEI BITTE NICHT LÖSCHEN."_t,
    " "_t,
    "  Wenn diese Datei fehlt können schwere Systemfehler entstehen."_t,
};

// Marker texts (one line each, written with CR LF).
inline constexpr TextView kSwitchMarkerLine =
    "Die Datei C:\\SYSTEME\\WECHSLE steht für soeben durchgeführten Systemwechsel"_t;
inline constexpr TextView kBootCounterLine =
    "     DIESE DATEI IST DIE KENNDATEI FÜR ANZAHL DER ERSTEN WINDOWS-95 STARTS."_t;
inline constexpr TextView kTestDosLine =
    " DIESE DATEI ZEIGT AN, DAS 5 WINDOWS-95-SYSTEMDATEIEN GESICHERT SIND."_t;

}  // namespace zw
