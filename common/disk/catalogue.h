// Every path the system works with, and the two boot-file sets with their live, parking,
// backup and floppy names. Nothing here is configurable: the names are the state on disk.
#pragma once

#include <stdint.h>

#include "common/text.h"

namespace zw {

// Directories
inline constexpr TextView kRootC = "C:\\"_t;
inline constexpr TextView kDirDos = "C:\\DOS"_t;
inline constexpr TextView kDirWindows = "C:\\WINDOWS"_t;
inline constexpr TextView kDirWindowsCommand = "C:\\WINDOWS\\COMMAND"_t;
inline constexpr TextView kDirDos7C = "C:\\DOS-7"_t;
inline constexpr TextView kDirWin95C = "C:\\WIN-95"_t;
inline constexpr TextView kDirWin95CommandC = "C:\\WIN-95\\COMMAND"_t;
inline constexpr TextView kDirDos7D = "D:\\DOS-7"_t;
inline constexpr TextView kDirWin95D = "D:\\WIN-95"_t;
inline constexpr TextView kDirWin95CommandD = "D:\\WIN-95\\COMMAND"_t;
inline constexpr TextView kDirSystemeC = "C:\\SYSTEME"_t;
inline constexpr TextView kDirSystemeA = "A:\\SYSTEME"_t;

// Boot-sector files (extension: three bytes C4h)
inline constexpr TextView kBootDosC = "C:\\SYSTEME\\BOOT-DOS.───"_t;
inline constexpr TextView kBootW95C = "C:\\SYSTEME\\BOOT-W95.───"_t;
inline constexpr TextView kBootDosA = "A:\\SYSTEME\\BOOT-DOS.───"_t;
inline constexpr TextView kBootW95A = "A:\\SYSTEME\\BOOT-W95.───"_t;

// Markers
inline constexpr TextView kMarkerSwitch = "C:\\SYSTEME\\WECHSLE"_t;
inline constexpr TextView kMarkerBoot1 = "C:\\SYSTEME\\W1"_t;
inline constexpr TextView kMarkerBoot2 = "C:\\SYSTEME\\W2"_t;
inline constexpr TextView kMarkerBoot3 = "C:\\SYSTEME\\W3"_t;
inline constexpr TextView kMarkerBoot4 = "C:\\SYSTEME\\W4"_t;
inline constexpr TextView kMarkerTestDos = "C:\\SYSTEME\\TEST-DOS.DOS"_t;
inline constexpr TextView kMarkerDataSaved = "C:\\NOTKENN.003"_t;
inline constexpr TextView kMarkerFloppyComplete = "C:\\SYSTEME\\NOTKENN.003"_t;

// Windows 95's own copies of the MS-DOS start files
inline constexpr TextView kConfigDos = "C:\\CONFIG.DOS"_t;
inline constexpr TextView kAutoexecDos = "C:\\AUTOEXEC.DOS"_t;
inline constexpr TextView kCommandDos = "C:\\COMMAND.DOS"_t;
inline constexpr TextView kIoDos = "C:\\IO.DOS"_t;
inline constexpr TextView kMsdosDos = "C:\\MSDOS.DOS"_t;

// Programs, start files and scratch files
inline constexpr TextView kSwitcherExe = "C:\\ZWEIWELT.EXE"_t;
inline constexpr TextView kConfigSys = "C:\\CONFIG.SYS"_t;
inline constexpr TextView kAutoexecBat = "C:\\AUTOEXEC.BAT"_t;
inline constexpr TextView kSwitcherStaged = "C:\\SYSTEME\\ZWEIWELT.DAT"_t;
inline constexpr TextView kRepairInstalled = "C:\\SYSTEME\\NOTSTART.EXE"_t;
inline constexpr TextView kScratchAutoexec = "C:\\SYSTEME\\PFAD_DAT"_t;
inline constexpr TextView kScratchIni = "C:\\SYSTEME\\PFAD_INI"_t;
inline constexpr TextView kConfigZwo = "C:\\CONFIG.ZWO"_t;
inline constexpr TextView kAutoexecZwo = "C:\\AUTOEXEC.ZWO"_t;
inline constexpr TextView kSubstituteConfig = "C:\\C#"_t;
inline constexpr TextView kSubstituteAutoexec = "C:\\A#"_t;

// Further backups of the user's MS-DOS start files
inline constexpr TextView kDosConfigOriginal = "C:\\SYSTEME\\DOS-01-A"_t;
inline constexpr TextView kDosAutoexecOriginal = "C:\\SYSTEME\\DOS-02-A"_t;
inline constexpr TextView kDosConfigPatched = "C:\\SYSTEME\\DOS-01-W"_t;
inline constexpr TextView kDosAutoexecPatched = "C:\\SYSTEME\\DOS-02-W"_t;

// One slot of a boot-file set. An optional slot's file may be missing; then its reserve
// marker (the name with "R" appended) stands in the same directory instead.
struct Slot {
    TextView live;    // in C:\ while the set's system is active
    TextView parked;  // in C:\ while the other system is active
    TextView backup;  // in C:\SYSTEME
    TextView floppy;  // in A:\SYSTEME
    bool optional;
};

inline constexpr uint8_t kDosSlotCount = 7;
inline constexpr Slot kDosSet[kDosSlotCount] = {
    {"C:\\CONFIG.SYS"_t, "C:\\DOS-01"_t, "C:\\SYSTEME\\DOS-01"_t, "A:\\SYSTEME\\DOS-01"_t, false},
    {"C:\\AUTOEXEC.BAT"_t, "C:\\DOS-02"_t, "C:\\SYSTEME\\DOS-02"_t, "A:\\SYSTEME\\DOS-02"_t, false},
    {"C:\\COMMAND.COM"_t, "C:\\COMMAND.DOS"_t, "C:\\SYSTEME\\DOS-03"_t, "A:\\SYSTEME\\DOS-03"_t, false},
    {"C:\\MSDOS.SYS"_t, "C:\\MSDOS.DOS"_t, "C:\\SYSTEME\\DOS-04"_t, "A:\\SYSTEME\\DOS-04"_t, false},
    {"C:\\IO.SYS"_t, "C:\\IO.DOS"_t, "C:\\SYSTEME\\DOS-05"_t, "A:\\SYSTEME\\DOS-05"_t, false},
    {"C:\\DBLSPACE.BIN"_t, "C:\\DOS-06"_t, "C:\\SYSTEME\\DOS-06"_t, "A:\\SYSTEME\\DOS-06"_t, true},
    {"C:\\WINA20.386"_t, "C:\\DOS-07"_t, "C:\\SYSTEME\\DOS-07"_t, "A:\\SYSTEME\\DOS-07"_t, true},
};

inline constexpr uint8_t kW95SlotCount = 8;
inline constexpr Slot kW95Set[kW95SlotCount] = {
    {"C:\\CONFIG.SYS"_t, "C:\\W95-01"_t, "C:\\SYSTEME\\W95-01"_t, "A:\\SYSTEME\\W95-01"_t, false},
    {"C:\\AUTOEXEC.BAT"_t, "C:\\W95-02"_t, "C:\\SYSTEME\\W95-02"_t, "A:\\SYSTEME\\W95-02"_t, false},
    {"C:\\COMMAND.COM"_t, "C:\\W95-03"_t, "C:\\SYSTEME\\W95-03"_t, "A:\\SYSTEME\\W95-03"_t, false},
    {"C:\\MSDOS.SYS"_t, "C:\\W95-04"_t, "C:\\SYSTEME\\W95-04"_t, "A:\\SYSTEME\\W95-04"_t, false},
    {"C:\\IO.SYS"_t, "C:\\W95-05"_t, "C:\\SYSTEME\\W95-05"_t, "A:\\SYSTEME\\W95-05"_t, false},
    {"C:\\DBLSPACE.BIN"_t, "C:\\W95-06"_t, "C:\\SYSTEME\\W95-06"_t, "A:\\SYSTEME\\W95-06"_t, true},
    {"C:\\DRVSPACE.BIN"_t, "C:\\W95-07"_t, "C:\\SYSTEME\\W95-07"_t, "A:\\SYSTEME\\W95-07"_t, true},
    {"C:\\SCANDISK.LOG"_t, "C:\\W95-08"_t, "C:\\SYSTEME\\W95-08"_t, "A:\\SYSTEME\\W95-08"_t, true},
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
