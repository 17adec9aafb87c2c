// The conformance table: scenarios that must give the same 4000 screen bytes, outcome and
// disk on the simulated PC, in DOSBox and on FreeDOS in QEMU. Each row says per engine
// "same" or why not, and what is then still compared. Engine is compared against engine, not
// against fixed texts, so the table holds whatever the programs show.
//
// What the engines cannot show, and where it is checked instead:
// - DOSBox ignores 4301h (every file reads as 20h) and deletes read-only files, never calls
//   int 24h and has no write-protected diskette or disk cache: the rows on attributes only
//   prove something on QEMU; the machine probe (tests/qemu) checks the calls themselves.
// - DOSBox keeps no attributes through a rename: the switch rows compare its disk without.
// - DOSBox quits at a warm restart before the screen can be taken; QEMU stops at the reset
//   and keeps it.
// - Free space: QEMU's is what its FAT has, the simulated PC's what its settings say, and
//   DOSBox is handed the simulated PC's figures when it mounts a drive. The drive overview's
//   rows are compared on QEMU with their figures masked (Compare::DriveFiguresMasked); an
//   installer screen that shows free space is not compared there (Compare::OwnFreeSpace).
// - DOSBox mounts no A: without a diskette: the floppy test there meets an invalid drive,
//   not an empty one, and fails as it does on an empty drive.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "platform/sim/fat_parameters.h"
#include "platform/sim/pc.h"
#include "simulation/profiles/profiles.h"
#include "tests/dosbox/engine_fixture.h"
#include "tests/kit/sectors.h"
#include "tools/pcsim/cli.h"

namespace dosbox_test {

// What is compared on an engine against the simulated PC.
enum class Compare {
    All,       // screen, outcome, messages, disk: "same"
    NoScreen,  // the engine gives no screen for this outcome; the rest as All
    Refused,   // the engine cannot run the script: pcsim refuses it, the PC stays as it was
    // The drive overview's size, share and free-space figures masked on both screens; the
    // rows themselves (which drives, their kinds, frame, colours) and the rest as All.
    DriveFiguresMasked,
    OwnFreeSpace,  // the screen shows the free space, which the engine has its own: not compared
};

struct OnEngine {
    Compare compare = Compare::All;
    const char* why = "same";
    bool attributes = true;  // false: the disk is compared without the attributes
};

struct Scenario {
    const char* name;
    const char* profile;
    std::function<void(sim::Pc&)> prepare = {};  // may be empty
    const char* cwd = "";                        // "" = pcsim's default, C:\ .
    const char* keys = "";
    OnEngine dosbox{}, qemu{};
    const char* command = "ZWEIWELT ZWEIWELT";  // the program and its parameters
    unsigned limit = 0;  // seconds the engine may run; 0: pcsim's 60
};

inline void WriteSector(sim::Pc& pc, const char* text) {
    pc.WriteBootSector(kit::SectorWithText(text));
}

constexpr OnEngine kDosboxAttributesMoot{
    Compare::All, "same, but proves nothing on attributes: DOSBox ignores 4301h and deletes "
                  "read-only files"};

// A renamed file keeps its attributes on MS-DOS and on FreeDOS (read-only files included);
// DOSBox's renamed file reads back as a plain archive file.
constexpr OnEngine kDosboxSwitch{
    Compare::All, "same screen, outcome, names, bytes and boot sector; no screen at the "
                  "restart, and no attributes: DOSBox keeps none through a rename and ignores 4301h",
    false};

inline void SpoilBootW95(sim::Pc& pc) {
    pc.HostWriteFile("C:\\SYSTEME\\BOOT-W95.\xC4\xC4\xC4", std::string(512, '\0'), 0x27);
}

inline void PutRescueIn(sim::Pc& pc) { pc.PutDisketteIn("RESCUE"); }

// The profile with these files taken away.
inline std::function<void(sim::Pc&)> Without(std::vector<std::string> paths) {
    return [paths](sim::Pc& pc) {
        for (const std::string& path : paths) pc.HostRemove(path);
    };
}

// Windows 95's first start: no count marker, no TEST-DOS.DOS, no C:\NOTKENN.003.
inline const std::vector<std::string> kW95FirstStart = {
    "C:\\SYSTEME\\W4", "C:\\SYSTEME\\TEST-DOS.DOS", "C:\\NOTKENN.003"};

// Windows 95 on its fifth start without its backups: the boot sector file, two boot files,
// one file it does not have (its reserve markers), and C:\NOTKENN.003.
inline const std::vector<std::string> kW95BackupsMissing = {
    "C:\\SYSTEME\\W95-01", "C:\\SYSTEME\\W95-03", "C:\\SYSTEME\\W95-08R", "C:\\W95-08R",
    "C:\\SYSTEME\\BOOT-W95.\xC4\xC4\xC4", "C:\\NOTKENN.003"};

// Windows 95's set-up wrote its own AUTOEXEC.BAT with the call line further down, and a
// parked MS-DOS file is missing: the guard runs before the file is restored.
inline void CallLineDownAndParkedFileMissing(sim::Pc& pc) {
    pc.HostWriteFile("C:\\AUTOEXEC.BAT",
                     "@ECHO OFF\r\nPROMPT $P$G\r\nZWEIWELT ZWEIWELT\r\nSET TEMP=C:\\TEMP\r\n",
                     0x20);
    pc.HostRemove("C:\\DOS-01");
}

// Under MS-DOS after the Windows 95 backups: only the save to the rescue floppy is left, and
// the switch marker of the switch from Windows 95 still stands.
inline void FloppySaveLeft(sim::Pc& pc) {
    pc.HostRemove("C:\\SYSTEME\\NOTKENN.003");
    pc.HostWriteFile("C:\\SYSTEME\\WECHSLE", "x\r\n", 0x20);
}

// The backups and markers a completion writes get their attributes with 4301h.
constexpr OnEngine kDosboxWrittenFiles{
    Compare::All, "same screen, outcome, names and bytes; no attributes: DOSBox ignores 4301h, so "
                  "the files the run writes read back as archive files", false};

constexpr OnEngine kDosboxDriveFigures{
    Compare::All, "same; the drive figures are the simulated PC's, which DOSBox is given when it "
                  "mounts the drive"};

constexpr OnEngine kQemuDriveFigures{
    Compare::DriveFiguresMasked,
    "same but for the drive rows' figures: QEMU reports what its FAT has (the data area, the "
    "files mtools put on), the simulated PC what its settings say"};

inline const Scenario kScenarios[] = {
    {"Plain", "plain", {}},
    {"PreparedC", "prepared-c", {}},
    {"PreparedD", "prepared-d", {}},
    {"CompleteDos", "complete-dos", {}},
    {"CompleteW95", "complete-w95", {}},
    // The error screens wait for a key: once with none left (the screen as it waits), once
    // ended with ESC (the end screen).
    {"StartDirectory", "complete-dos", {}, "C:\\DOS"},
    {"StartDirectoryEsc", "complete-dos", {}, "C:\\DOS", "ESC"},
    {"UnrecognisedBootSector", "complete-dos", [](sim::Pc& pc) { WriteSector(pc, ""); }},
    {"UnrecognisedBootSectorEsc", "complete-dos", [](sim::Pc& pc) { WriteSector(pc, ""); }, "",
     "ESC"},
    {"ForeignBootSector", "complete-dos",
     [](sim::Pc& pc) { WriteSector(pc, "IBMBIO  COMIBMDOS  COM"); }},
    {"ForeignBootSectorEsc", "complete-dos",
     [](sim::Pc& pc) { WriteSector(pc, "IBMBIO  COMIBMDOS  COM"); }, "", "ESC"},
    {"SwitchMarker", "complete-dos",
     [](sim::Pc& pc) { pc.HostWriteFile("C:\\SYSTEME\\WECHSLE", "x\r\n"); }},
    // The marker read-only, hidden and system: its attributes must go (4301h) before the
    // delete can work.
    {"ReadOnlySwitchMarker", "complete-dos",
     [](sim::Pc& pc) { pc.HostWriteFile("C:\\SYSTEME\\WECHSLE", "x\r\n", 0x27); }, "", "",
     kDosboxAttributesMoot},
    {"Windows95InWindows", "plain",
     [](sim::Pc& pc) { pc.HostWriteFile("C:\\WINDOWS\\COMMAND\\EDIT.COM", "x"); }},
    {"Windows95InWindowsEsc", "plain",
     [](sim::Pc& pc) { pc.HostWriteFile("C:\\WINDOWS\\COMMAND\\EDIT.COM", "x"); }, "", "ESC"},
    // The switch both ways, ended by the warm restart; the boot sector written is the
    // target's file with the drive's parameter block.
    {"SwitchToWindows95", "complete-dos", {}, "", "DOWN ENTER ENTER", kDosboxSwitch},
    {"SwitchToMsDos", "complete-w95", {}, "", "UP ENTER ENTER", kDosboxSwitch},
    // A target file missing: the screen as it waits, then on to the restart with the
    // starting sector written back and nothing renamed.
    {"MissingTarget", "complete-w95", [](sim::Pc& pc) { pc.HostRemove("C:\\IO.DOS"); }, "",
     "UP ENTER ENTER", kDosboxSwitch},
    {"MissingTargetRestart", "complete-w95", [](sim::Pc& pc) { pc.HostRemove("C:\\IO.DOS"); },
     "", "UP ENTER ENTER SPACE ENTER", kDosboxSwitch},
    // A boot-sector file of zeros: the error screen as it waits, then the end with 101.
    {"BootSectorError", "complete-dos", SpoilBootW95, "", "DOWN ENTER ENTER", kDosboxSwitch},
    {"BootSectorErrorEnd", "complete-dos", SpoilBootW95, "", "DOWN ENTER ENTER SPACE",
     kDosboxSwitch},
    // The rescue floppy left in A:: the warning as it waits; taken out, ENTER goes on.
    {"DisketteInDriveA", "complete-dos", PutRescueIn, "", "DOWN ENTER ENTER"},
    {"DisketteTakenOut", "complete-dos", PutRescueIn, "", "DOWN ENTER ENTER DISK-OUT ENTER",
     {Compare::Refused, "DOSBox reads all keys from the start and keeps A: as mounted"}},
    // State screens as they wait, and with their keys: the prepared screen goes on with the
    // space bar and leaves with l, and started by hand offers ESC; a missing MS-DOS backup
    // offers a repair; Windows 95 counts its first starts (the first writes W1 and
    // TEST-DOS.DOS; started by hand the screen keeps only its heading and the need for four
    // starts), names its MS-DOS files missing and, on the fifth start, offers to restore a
    // parked file or to save its data.
    {"PreparedCSpace", "prepared-c", {}, "", "SPACE"},
    {"PreparedDLetterL", "prepared-d", {}, "", "l"},
    {.name = "PreparedCByHand", .profile = "prepared-c", .command = "ZWEIWELT"},
    {"DosBackupMissing", "complete-dos", Without({"C:\\SYSTEME\\DOS-03"})},
    {"W95FirstStartSpace", "complete-w95", Without(kW95FirstStart), "", "SPACE"},
    {.name = "W95FirstStartByHand", .profile = "complete-w95", .prepare = Without(kW95FirstStart),
     .command = "ZWEIWELT"},
    {"W95ThirdStart", "complete-w95",
     [](sim::Pc& pc) {
         Without({"C:\\SYSTEME\\W4", "C:\\NOTKENN.003"})(pc);
         pc.HostWriteFile("C:\\SYSTEME\\W2", "count\r\n", 0x20);
     }},
    {"W95DosFilesMissing", "complete-w95", Without({"C:\\IO.DOS"})},
    {"W95ParkedFileMissing", "complete-w95", Without({"C:\\DOS-01"})},
    {"W95DataIncomplete", "complete-w95", Without(kW95BackupsMissing)},
    // The Windows 95 backups carried out (ENTER), then the menu, kept with ENTER.
    {"W95Backups", "complete-w95", Without(kW95BackupsMissing), "", "ENTER ENTER",
     kDosboxWrittenFiles},
    // The call-line guard before restoring a parked file: its screen waits for the space bar;
    // then the file is restored and the menu follows.
    {"CallLineGuard", "complete-w95", CallLineDownAndParkedFileMissing, "", "ENTER"},
    {"CallLineGuardSpace", "complete-w95", CallLineDownAndParkedFileMissing, "",
     "ENTER SPACE ENTER"},
    // The save to the rescue floppy in A:, then the menu; and, with no diskette, the floppy
    // test's box, ESC there: the warning as it waits, then END gives up: the state screen
    // again with the later pass's line.
    {"FloppySave", "complete-dos",
     [](sim::Pc& pc) {
         FloppySaveLeft(pc);
         PutRescueIn(pc);
     },
     "", "ENTER ENTER", kDosboxWrittenFiles},
    {"FloppySaveNoDiskette", "complete-dos", FloppySaveLeft, "", "ENTER"},
    {"FloppySaveEsc", "complete-dos", FloppySaveLeft, "", "ENTER ESC"},
    {"FloppySaveGivenUp", "complete-dos", FloppySaveLeft, "", "ENTER ESC END"},
    // The drive overview from the boot menu and from the hand-mode question.
    {"DriveOverviewFromMenu", "complete-dos", {}, "", "F2", kDosboxDriveFigures, kQemuDriveFigures},
    {.name = "DriveOverviewFromQuestion", .profile = "complete-dos", .keys = "F2",
     .dosbox = kDosboxDriveFigures, .qemu = kQemuDriveFigures, .command = "ZWEIWELT"},
    // Started by hand: the question under MS-DOS, and its ENTER to the menu, kept there with
    // ENTER; the help under Windows 95, and that help from the Windows 95 directory (status
    // 111).
    {.name = "HandModeQuestion", .profile = "complete-dos", .command = "ZWEIWELT"},
    {.name = "HandModeMenuKept", .profile = "complete-dos", .keys = "ENTER ENTER",
     .command = "ZWEIWELT"},
    {.name = "HandModeHelp", .profile = "complete-w95", .command = "ZWEIWELT"},
    {.name = "HandModeHelpFromWin95Directory", .profile = "complete-w95", .cwd = "C:\\WIN-95",
     .command = "ZWEIWELT"},
    // The rescue floppy builder on the staged PC, up to where it would call SYS: the start
    // guards with ESC (status 101), the floppy request, and with no diskette the test's box,
    // the abort confirmation, Space back to the test and END (status 106).
    {.name = "FirstRunOneParameter", .profile = "staged", .cwd = "C:\\SYSTEME", .keys = "ESC",
     .command = "ERSTLAUF D"},
    {.name = "FirstRunStartDirectory", .profile = "staged", .keys = "ESC",
     .command = "ERSTLAUF D D"},
    {.name = "FirstRunRequest", .profile = "staged", .cwd = "C:\\SYSTEME", .command = "ERSTLAUF D D"},
    {.name = "FirstRunAbortWithoutDiskette", .profile = "staged", .cwd = "C:\\SYSTEME",
     .keys = "ENTER ESC SPACE ESC END", .command = "ERSTLAUF D D"},
    // The whole run with a new diskette, SYS through the engines' stand-in command
    // interpreter, up to the final screen's request to take the floppy out.
    {.name = "FirstRunMakesTheFloppy", .profile = "staged",
     .prepare = [](sim::Pc& pc) { pc.PutDisketteIn("EMPTY"); }, .cwd = "C:\\SYSTEME",
     .keys = "ENTER ENTER",
     .dosbox = {Compare::All, "same screen, outcome, names and bytes; no attributes: DOSBox "
                              "ignores 4301h, so loaders and markers read as plain files", false},
     .command = "ERSTLAUF D D"},
};

inline void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }

inline std::string ScenarioName(const testing::TestParamInfo<Scenario>& info) {
    return info.param.name;
}

// The screen bytes with the figures of the drive overview's disk rows ("║ Festplatte  C:"
// or "║ Ramdrive    D:", columns 9 on) turned into '#': digits and the blanks that align
// them, from after the drive's name to the closing frame. "MByte", "%" and the comma stay.
inline std::string MaskDriveFigures(std::string screen) {
    const auto text = [&](int row, int column, size_t length) {
        std::string cells;
        for (size_t i = 0; i < length; ++i) cells += screen[2 * (row * 80 + column + i)];
        return cells;
    };
    for (int row = 0; row < 25 && screen.size() == 4000; ++row) {
        const std::string kind = text(row, 8, 12);
        if (kind != "\xBA Festplatte" && kind != "\xBA Ramdrive  ") continue;
        for (int column = 8 + 16; column < 8 + 62; ++column) {
            char& c = screen[2 * (row * 80 + column)];
            if (c == ' ' || (c >= '0' && c <= '9')) c = '#';
        }
    }
    return screen;
}

// Runs the scenario's program on the simulated PC and on `engine` ("dosbox", "qemu")
// and compares what the row says is comparable.
inline void CheckScenario(const Scenario& s, const std::string& engine, const OnEngine& on) {
    WorkFolder work;
    sim::Pc pc;
    ASSERT_TRUE(sim::MakeProfile(s.profile, pc));
    if (s.prepare) s.prepare(pc);
    const fs::path simPc = work.path() / "sim", enginePc = work.path() / engine;
    pc.SaveFolder(simPc);
    pc.SaveFolder(enginePc);
    pc.SaveFolder(work.path() / "start");

    const PcsimRun onSim = RunPcsim(work.path(), "sim", simPc, "sim", s.cwd, s.keys, s.command);
    const PcsimRun onEngine =
        RunPcsim(work.path(), engine, enginePc, engine, s.cwd, s.keys, s.command, s.limit);
    SCOPED_TRACE("simulated PC printed:\n" + onSim.out + onSim.err);
    SCOPED_TRACE(engine + " printed:\n" + onEngine.out + onEngine.err);
    SCOPED_TRACE("the table says for " + engine + ": " + on.why);
    if (on.compare == Compare::Refused) {
        EXPECT_EQ(onEngine.status, pcsim::kBadArguments);
        EXPECT_EQ(DiskListing(enginePc, true), DiskListing(work.path() / "start", true));
        return;
    }

    // DOSBox quits at a warm restart before the screen can be taken, and says so.
    const bool dosboxRestart = engine == "dosbox" && onSim.out.ends_with("restart\n");
    const bool noScreen = on.compare == Compare::NoScreen || dosboxRestart;
    const std::string noDump =
        dosboxRestart ? "pcsim: warning: no screen to dump: DOSBox gave none for this run\n" : "";
    EXPECT_EQ(onEngine.status, onSim.status);
    EXPECT_EQ(onEngine.err, onSim.err + noDump) << "warnings (keys left over) and harness errors";
    if (noScreen) {
        EXPECT_EQ(onEngine.out, onSim.out.substr(onSim.out.rfind('\n', onSim.out.size() - 2) + 1));
    } else if (on.compare == Compare::DriveFiguresMasked) {
        // The printed screen is the dump's; what follows it (the outcome) is compared as is.
        const auto printed = [](const std::string& dump) {
            return sim::ScreenAsUtf8(pcsim::ScreenCells(dump));
        };
        ASSERT_EQ(onEngine.dump.size(), 4000u);
        const std::string engineScreen = MaskDriveFigures(onEngine.dump),
                          simScreen = MaskDriveFigures(onSim.dump);
        EXPECT_NE(simScreen, onSim.dump) << "no drive row to mask";
        EXPECT_TRUE(onEngine.out.starts_with(printed(onEngine.dump)));
        EXPECT_EQ(onEngine.out.substr(printed(onEngine.dump).size()),
                  onSim.out.substr(printed(onSim.dump).size()));
        EXPECT_EQ(printed(engineScreen), printed(simScreen));
        EXPECT_TRUE(engineScreen == simScreen) << "the screen bytes differ beyond the figures";
    } else if (on.compare != Compare::OwnFreeSpace) {
        EXPECT_EQ(onEngine.out, onSim.out);
        EXPECT_EQ(onEngine.dump.size(), 4000u);
        EXPECT_TRUE(onEngine.dump == onSim.dump) << "the 4000 screen bytes differ";
    }
    EXPECT_EQ(DiskListing(enginePc, on.attributes), DiskListing(simPc, on.attributes));
    // A sector the run wrote (cylinder 0, head 1, sector 1 of the disk) keeps the parameter
    // block the drive was mounted with.
    const auto written = sim::Pc::LoadFolder(enginePc).ReadBootSector();
    if (written != pc.ReadBootSector()) {
        EXPECT_TRUE(sim::SameParameterBlock(written, pc.ReadBootSector()));
    }
}

}  // namespace dosbox_test
