// The completion after Windows 95's set-up as the switcher runs it at each start: which state
// screen a disk shows, its keys, the boot counter over successive starts, and what each
// completion action leaves on the disk.
#include <gtest/gtest.h>

#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "platform/sim/pc.h"
#include "simulation/profiles/profiles.h"
#include "platform/sim/run.h"
#include "switcher/zweiwelt.h"
#include "tests/kit/changed_exactly.h"
#include "simulation/sweeps/power_cut_sweep.h"
#include "tests/screen_probe.h"

namespace {

using Kind = sim::Outcome::Kind;

sim::Pc ProfileWithout(const char* name, const std::vector<std::string>& removed) {
    sim::Pc pc;
    EXPECT_TRUE(sim::MakeProfile(name, pc)) << name;
    for (const std::string& path : removed) {
        EXPECT_TRUE(pc.HostAttributes(path)) << path;
        pc.HostRemove(path);
    }
    return pc;
}

sim::Outcome Start(sim::Pc& pc, const std::string& keys, const std::string& tail = " ZWEIWELT") {
    sim::RunOptions options;
    options.tail = tail;
    EXPECT_TRUE(sim::ParseKeys(keys, options.keys)) << keys;
    return sim::RunProgram(pc, zw::RunZweiwelt, options);
}

const std::string kCountFirst = "      DIESER 1. BOOTSTART WURDE VON ZWEIWELT SOEBEN REGISTRIERT..      ";
const std::string kCountLater = "    BEI DER NEUINSTALLATION WURDE ERST DER   BOOTSTART REGISTRIERT.    ";
const std::string kW95Incomplete = "       Die Zweiweltdaten für WINDOWS-95 sind noch unvollständig.      ";

// The first check that applies draws the screen: heading on row 8, and one telling row.
TEST(StateScreens, OrderOfEvaluation) {
    struct Case {
        const char* name;
        const char* profile;
        std::vector<std::string> removed;
        std::string heading;
        int row;
        std::string line;
        int row2 = 0;  // a second telling row, where the screen has one
        std::string line2 = "";
        const char* keys = "";
    };
    const std::string kPreparedC = " <<<  WINDOWS-95-INSTALLATION WURDE AUF LAUFWERK C: VORBEREITET.  >>> ";
    const std::string kSetUpC = "          <<<<  WINDOWS-95 AUF LAUFWERK C: INSTALLIERT  >>>>          ";
    const std::string kActiveC = "     <<<<  WINDOWS-95 AUF LAUFWERK C: INSTALLIERT UND AKTIV  >>>>     ";
    const std::string kFault = "Bei den gesicherten System,- oder Bootdaten wurde ein Fehler gefunden.";
    // The prepared screen's warning, from column 9 in the blinking ">> <<" line, covers the
    // first "<" as the layout places it.
    const Case cases[] = {
        {"prepared on C:", "prepared-c", {}, kPreparedC, 13,
         "                aber nur im Verzeichnis C:\\WIN-95.                    ", 15,
         ">>   ACHTEN SIE DARAUF, IHR ALTES WINDOWS NUR IN C:\\WIN-95 ZU STARTEN<"},
        {"prepared on D:", "prepared-d", {},
         " <<<  WINDOWS-95-INSTALLATION WURDE AUF LAUFWERK D: VORBEREITET.  >>> ", 13,
         "                aber nur im Verzeichnis D:\\WIN-95.                    ", 15,
         ">>   ACHTEN SIE DARAUF, IHR ALTES WINDOWS NUR IN D:\\WIN-95 ZU STARTEN<"},
        // The call line is there, so a missing backup still shows the plain prepared screen.
        {"prepared, a backup missing", "prepared-c", {"C:\\SYSTEME\\DOS-03"}, kPreparedC, 11,
         "      Die neuen Verzeichnisse von Windows 95 wurden vorbereitet.      "},
        // Without the call line (AUTOEXEC.BAT gone) too: the repair is offered.
        {"prepared with a fault", "prepared-c", {"C:\\SYSTEME\\DOS-03", "C:\\AUTOEXEC.BAT"},
         kPreparedC, 12, kFault, 15,
         "  Bei erneuter Fehlermeldung hilft nur die Zweiwelt-Notstartdiskette. "},
        {"MS-DOS: a backup missing", "complete-dos", {"C:\\SYSTEME\\DOS-03"}, kSetUpC, 12, kFault},
        {"MS-DOS: a parked file missing", "complete-dos", {"C:\\W95-03"}, kSetUpC, 12, kFault},
        {"MS-DOS: floppy not complete", "complete-dos", {"C:\\SYSTEME\\NOTKENN.003"}, kSetUpC, 15,
         "    Legen Sie nun auch die Zweiwelt-Notstartdiskette in Laufwerk A:   ", 14,
         "              ** DANACH IST ZWEIWELT ENTGÜLITIG AKTIV **              "},
        {"MS-DOS: data not saved", "complete-dos", {"C:\\NOTKENN.003"}, kSetUpC, 12,
         "Bei den gesicherten Systemdaten wurde ein unbekannter Fehler gefunden."},
        {"MS-DOS: neither marker", "complete-dos", {"C:\\NOTKENN.003", "C:\\SYSTEME\\NOTKENN.003"},
         kSetUpC, 12, "Bei den gesicherten Systemdaten wurde ein unbekannter Fehler gefunden."},
        {"Windows 95: first start", "complete-w95", {"C:\\SYSTEME\\W4", "C:\\NOTKENN.003"}, kActiveC,
         12, kCountFirst},
        {"Windows 95: data not saved", "complete-w95", {"C:\\NOTKENN.003"}, kActiveC, 10, kW95Incomplete,
         15, "      Bei erneuter Fehlermeldung PC unter Windows-95 neu starten.     "},
        // ENTER saves, but without C:\COMMAND.COM W95-03 stays missing: the second pass.
        {"Windows 95: still incomplete after ENTER", "complete-w95",
         {"C:\\SYSTEME\\W95-03", "C:\\COMMAND.COM"}, kActiveC, 10, kW95Incomplete, 15,
         "     ERST DEN PC NEU STARTEN, DANN DIE NOTSTARTDISKETTE PROBIEREN.    ", "ENTER"},
        {"Windows 95: a backup missing", "complete-w95", {"C:\\SYSTEME\\W95-03"}, kActiveC, 10,
         kW95Incomplete},
        // Both: the backups win over the parked set.
        {"Windows 95: backup and parked file", "complete-w95", {"C:\\SYSTEME\\W95-03", "C:\\DOS-01"},
         kActiveC, 10, kW95Incomplete},
        {"Windows 95: a parked file missing", "complete-w95", {"C:\\DOS-01"}, kActiveC, 12,
         "  NUR WENN SIE SICHER SIND, WINDOWS-95 WURDE VOLLSTÄNDIG INSTALLIERT, "},
        {"Windows 95: its MS-DOS files", "complete-w95", {"C:\\IO.DOS"},
         "     <<<< WINDOWS-95 IST AKTIV, ABER SICHERUNGSDATEIEN FEHLEN >>>>     ", 13, "C:\\IO.DOS", 15,
         "    WIEDER HERSTELLEN, ODER DIE ZWEIWELT-NOTSTARTDISKETTE STARTEN.    "},
        // Without TEST-DOS.DOS Windows 95 never kept them; the list names each missing one.
        {"Windows 95: its MS-DOS files never kept", "complete-w95",
         {"C:\\CONFIG.DOS", "C:\\MSDOS.DOS", "C:\\SYSTEME\\TEST-DOS.DOS"},
         "     <<<< WINDOWS-95 IST AKTIV, ABER SICHERUNGSDATEIEN FEHLEN >>>>     ", 13,
         "C:\\CONFIG.DOS  C:\\MSDOS.DOS ", 15,
         "  WINDOWS-95 DEINSTALLIEREN UND DANACH ERNEUT RICHTIG INSTALLIEREN.   "},
    };
    for (const Case& c : cases) {
        sim::Pc pc = ProfileWithout(c.profile, c.removed);
        EXPECT_EQ(Start(pc, c.keys).kind, Kind::KeysRanOut) << c.name;
        EXPECT_TRUE(probe::StartsWith(pc, 4, 8, c.heading)) << c.name << "\n" << probe::Row(pc, 8);
        EXPECT_TRUE(probe::StartsWith(pc, 4, c.row, c.line)) << c.name << "\n" << probe::Row(pc, c.row);
        if (c.row2) {
            EXPECT_TRUE(probe::StartsWith(pc, 4, c.row2, c.line2)) << c.name << "\n" << probe::Row(pc, c.row2);
        }
    }
}

// ENTER only where a repair is offered; l leaves at once; the space bar goes on with the
// boot, ESC (by hand) cancels.
TEST(StateScreens, Keys) {
    struct Case {
        const char* name;
        const char* profile;
        std::vector<std::string> removed;
        const char* tail;
        const char* keys;
        uint8_t status;
        std::string line;  // row 4 of the closing screen
    };
    const std::string kContinue = "      DER PC-START IM BETRIEBSSYSTEM MS-DOS WIRD FORTGESETZT.      ";
    const std::string kStay = "              DER PC BLEIBT IM BETRIEBSSYSTEM MS-DOS.              ";
    const std::string kKept = "       DER PC-START IM BETRIEBSSYSTEM MS-DOS WIRD FORTGESETZT.      ";
    const Case cases[] = {
        {"space goes on", "prepared-c", {}, " ZWEIWELT", "SPACE", 100, kContinue},
        {"ENTER without repair is ignored", "prepared-c", {}, " ZWEIWELT", "ENTER ESC SPACE", 100, kContinue},
        {"l ends the passes", "prepared-c", {}, " ZWEIWELT", "l", 100, kStay},
        {"ESC by hand cancels", "prepared-c", {}, "", "SPACE ESC", 101,
         "   Der sekundenschnelle Betriebssystemwechsel auf einer Festplatte."},
        {"ENTER repairs, the menu follows", "complete-dos", {"C:\\SYSTEME\\DOS-03"}, " ZWEIWELT",
         "ENTER", 0, kKept},
        {"l repairs like ENTER", "complete-dos", {"C:\\SYSTEME\\DOS-03"}, " ZWEIWELT", "l", 0, kKept},
        {"space on the MS-DOS files check stays", "complete-w95", {"C:\\IO.DOS"}, " ZWEIWELT",
         "SPACE", 100, "            DER PC BLEIBT IM BETRIEBSSYSTEM WINDOWS-95.            "},
        // A key held with Alt comes as 0 and its scan code; the 0 is passed over and the code
        // compared: Alt-D's 20h is the space bar's code, Alt-F5's 6Ch the letter l's.
        {"Alt-D acts as the space bar", "prepared-c", {}, " ZWEIWELT", "ALT-P ALT-D", 100, kContinue},
        {"Alt-F5 acts as l", "prepared-c", {}, " ZWEIWELT", "ALT-F5", 100, kStay},
    };
    for (const Case& c : cases) {
        sim::Pc pc = ProfileWithout(c.profile, c.removed);
        const sim::Outcome out = Start(pc, c.keys, c.tail);
        EXPECT_EQ(out.kind, Kind::Exited) << c.name;
        EXPECT_EQ(out.status, c.status) << c.name;
        EXPECT_TRUE(probe::StartsWith(pc, 6, 4, c.line)) << c.name << "\n" << probe::Row(pc, 4);
    }
}

// The first four Windows 95 starts are counted with W1 to W4, one marker at a time; the
// first writes TEST-DOS.DOS as all five MS-DOS files are there. The fifth offers the backups.
TEST(BootCounter, CountsFourStartsThenOffersTheBackups) {
    sim::Pc pc = ProfileWithout("complete-w95", {"C:\\SYSTEME\\W4", "C:\\SYSTEME\\TEST-DOS.DOS",
                                                 "C:\\NOTKENN.003"});
    for (int start = 1; start <= 5; ++start) {
        const sim::Outcome out = Start(pc, "SPACE");
        EXPECT_EQ(out.status, 100) << start;
        for (int n = 1; n <= 4; ++n)
            EXPECT_EQ(pc.HostAttributes("C:\\SYSTEME\\W" + std::to_string(n)).has_value(),
                      n == std::min(start, 4))
                << "start " << start << ", W" << n;
        EXPECT_TRUE(pc.HostAttributes("C:\\SYSTEME\\TEST-DOS.DOS")) << start;
    }
    EXPECT_EQ(pc.HostAttributes("C:\\SYSTEME\\W1").value_or(0), 0);
    EXPECT_EQ(*pc.HostAttributes("C:\\SYSTEME\\W4"), 32);
    std::string line;
    ASSERT_TRUE(sim::Utf8ToCp437(
        "     DIESE DATEI IST DIE KENNDATEI FÜR ANZAHL DER ERSTEN WINDOWS-95 STARTS.\r\n", line));
    EXPECT_EQ(pc.HostReadFile("C:\\SYSTEME\\W4"), line);
}

// What each count shows, and l starts a new pass that counts once more. The count stands in
// the middle of the line's three-blank gap (columns 46 to 48), over none of its letters.
TEST(BootCounter, ScreenNamesTheCountAndLCountsAgain) {
    sim::Pc pc = ProfileWithout("complete-w95", {"C:\\SYSTEME\\W4", "C:\\NOTKENN.003"});
    EXPECT_EQ(Start(pc, "l").kind, Kind::KeysRanOut);  // counted 0, then 1 in the new pass
    EXPECT_TRUE(pc.HostAttributes("C:\\SYSTEME\\W2"));
    std::string counted = kCountLater;
    counted[43] = '1';
    EXPECT_TRUE(probe::StartsWith(pc, 4, 12, counted)) << probe::Row(pc, 12);
    EXPECT_EQ(probe::Attr(pc, 47, 12) & 0x0F, 14);
    EXPECT_EQ(probe::Attr(pc, 49, 12) & 0x0F, 15);
}

using Change = kit::DiskChange;
using CK = kit::DiskChange::Kind;
const std::string kBootW95 = "C:\\SYSTEME\\BOOT-W95.\xC4\xC4\xC4";

struct ActionCase {
    const char* name;
    const char* profile;
    std::vector<std::string> removed;
    const char* keys;
    std::vector<Change> changes;
};

// The Windows 95 backups: the boot sector, the boot files (reserve markers in both places
// for a file Windows 95 does not have), C:\NOTKENN.003 last.
const ActionCase kW95Backups{
    "Windows 95 backups", "complete-w95",
    {"C:\\SYSTEME\\W95-01", "C:\\SYSTEME\\W95-03", "C:\\SYSTEME\\W95-08R", "C:\\W95-08R", kBootW95,
     "C:\\NOTKENN.003"},
    "ENTER",
    {{CK::Added, "C:\\NOTKENN.003", 33}, {CK::Added, kBootW95, 39}, {CK::Added, "C:\\SYSTEME\\W95-01", 32},
     {CK::Added, "C:\\SYSTEME\\W95-03", 32}, {CK::Added, "C:\\SYSTEME\\W95-08R", 32},
     {CK::Added, "C:\\W95-08R", 32}}};
// Under MS-DOS: its backups, then the parked Windows 95 set from its backups.
const ActionCase kDosBackupsAndParked{
    "MS-DOS backups and parked files", "complete-dos", {"C:\\SYSTEME\\DOS-03", "C:\\W95-03"}, "ENTER",
    {{CK::Added, "C:\\SYSTEME\\DOS-03", 32}, {CK::Added, "C:\\W95-03", 32}}};
// Windows 95 active, a parked MS-DOS file missing: restored from its backup.
const ActionCase kW95Parked{
    "Windows 95 parked files", "complete-w95", {"C:\\DOS-01"}, "ENTER",
    {{CK::Added, "C:\\DOS-01", 32}}};

void ExpectAction(const ActionCase& c) {
    sim::Pc pc = ProfileWithout(c.profile, c.removed);
    const kit::DiskSnapshot before = kit::TakeSnapshot(pc);
    const sim::Outcome out = Start(pc, c.keys);
    EXPECT_EQ(out.kind, Kind::Exited) << c.name;
    EXPECT_EQ(out.status, 0) << c.name << ": the menu follows and keeps the system";
    EXPECT_TRUE(kit::ChangedExactly(before, kit::TakeSnapshot(pc), c.changes)) << c.name;
}

TEST(CompletionActions, EachLeavesExactlyItsFiles) {
    for (const ActionCase* c : {&kW95Backups, &kDosBackupsAndParked, &kW95Parked}) ExpectAction(*c);
}

// The call-line guard comes before the action: an AUTOEXEC.BAT with the call further down
// gets it in front again (the space bar after the guard's screen), then the action runs.
TEST(CompletionActions, GuardRunsFirst) {
    sim::Pc pc = ProfileWithout(kW95Parked.profile, kW95Parked.removed);
    const std::string autoexec = "@ECHO OFF\r\nPROMPT $P$G\r\nZWEIWELT ZWEIWELT\r\nSET TEMP=C:\\TEMP\r\n";
    pc.HostWriteFile("C:\\AUTOEXEC.BAT", autoexec, 0x20);
    const kit::DiskSnapshot before = kit::TakeSnapshot(pc);
    const sim::Outcome out = Start(pc, "ENTER SPACE");
    EXPECT_EQ(out.kind, Kind::Exited);
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(pc.HostReadFile("C:\\AUTOEXEC.BAT"), "ZWEIWELT ZWEIWELT\r\n" + autoexec);
    EXPECT_TRUE(kit::ChangedExactly(before, kit::TakeSnapshot(pc),
                                    {{CK::Contents, "C:\\AUTOEXEC.BAT"}, {CK::Added, "C:\\DOS-01", 32}}));
}

// The save to the rescue floppy: the whole set to A:\SYSTEME, C:\SYSTEME\NOTKENN.003 and its
// copy, TEST-DOS.DOS, and the switch marker gone. Afterwards the menu. The save deletes the
// switch marker as it stands: a read-only one stays, and the next pass deletes it as after a
// switch, so the boot goes on without the menu.
TEST(CompletionActions, FloppySave) {
    struct Case {
        uint8_t markerAttributes;
        uint8_t status;
    };
    for (const Case c : {Case{32, 0}, Case{33, 100}}) {
        sim::Pc pc = ProfileWithout("complete-dos", {"C:\\SYSTEME\\NOTKENN.003"});
        pc.HostWriteFile("C:\\SYSTEME\\WECHSLE", "x\r\n", c.markerAttributes);
        pc.PutDisketteIn("RESCUE");
        // The floppy as it was before its first save of the complete data: without the level
        // 003 and the counters, MS-DOS's sector file as the installer wrote it; level 002 still
        // in C:\SYSTEME.
        for (const char* marker : {"A:\\SYSTEME\\W4", "A:\\SYSTEME\\TEST-DOS.DOS", "A:\\SYSTEME\\NOTKENN.003"})
            pc.HostRemove(marker);
        pc.HostSetAttributes("A:\\SYSTEME\\BOOT-DOS.\xC4\xC4\xC4", 39);
        pc.HostWriteFile("C:\\SYSTEME\\NOTKENN.002", *pc.HostReadFile("A:\\SYSTEME\\NOTKENN.002"), 33);
        const kit::DiskSnapshot before = kit::TakeSnapshot(pc);
        const sim::Outcome out = Start(pc, "ENTER");
        EXPECT_EQ(int(out.status), int(c.status)) << int(c.markerAttributes);
        EXPECT_TRUE(kit::ChangedExactly(before, kit::TakeSnapshot(pc),
                                        {{CK::Attributes, "A:\\SYSTEME\\BOOT-DOS.\xC4\xC4\xC4", 34},
                                         {CK::Added, "A:\\SYSTEME\\NOTKENN.003", 33},
                                         {CK::Added, "A:\\SYSTEME\\TEST-DOS.DOS", 32},
                                         {CK::Added, "A:\\SYSTEME\\W4", 32},
                                         {CK::Added, "C:\\SYSTEME\\NOTKENN.003", 33},
                                         {CK::Removed, "C:\\SYSTEME\\NOTKENN.002"},
                                         {CK::Removed, "C:\\SYSTEME\\WECHSLE"}}))
            << int(c.markerAttributes);
        EXPECT_EQ(pc.HostReadFile("A:\\SYSTEME\\NOTKENN.003"), pc.HostReadFile("C:\\SYSTEME\\NOTKENN.003"));
        if (c.status == 100) {
            EXPECT_TRUE(probe::StartsWith(pc, 6, 4, "   PC-ZWEIWELT  STARTET NUN DAS GEWÜNSCHTE BETRIEBSSYSTEM MS-DOS   "))
                << probe::Row(pc, 4);
        }
    }
}

// ESC in the floppy test, then END: nothing copied, the screen again with the later pass's
// line; ESC then the space bar goes back to the test.
TEST(CompletionActions, FloppySaveGivenUpWithEnd) {
    sim::Pc pc = ProfileWithout("complete-dos", {"C:\\SYSTEME\\NOTKENN.003"});
    const kit::DiskSnapshot before = kit::TakeSnapshot(pc);
    EXPECT_EQ(Start(pc, "ENTER ESC SPACE ESC END").kind, Kind::KeysRanOut);
    EXPECT_TRUE(kit::ChangedExactly(before, kit::TakeSnapshot(pc)));
    EXPECT_TRUE(probe::StartsWith(pc, 4, 15, "  SIE KÖNNEN ES ERNEUT VERSUCHEN, ODER DIE NOTSTARTDISKETTE STARTEN.. "));

    // No diskette: the floppy test in the switcher's frame waits with its outcome box.
    sim::Pc empty = ProfileWithout("complete-dos", {"C:\\SYSTEME\\NOTKENN.003"});
    EXPECT_EQ(Start(empty, "ENTER").kind, Kind::KeysRanOut);
    EXPECT_TRUE(probe::StartsWith(empty, 4, 8, "            <<<<<  SYSTEMDATEN MÜSSEN GESICHERT WERDEN.  >>>>>           "));
    EXPECT_EQ(probe::Char(empty, 4, 9), 205);
    EXPECT_TRUE(probe::StartsWith(empty, 4, 10, " Bea")) << "the outcome box covers the rest";
    EXPECT_EQ(probe::Attr(empty, 4, 10), 0x4B);
    EXPECT_EQ(probe::Char(empty, 4, 11), 196);

    sim::Pc confirm = ProfileWithout("complete-dos", {"C:\\SYSTEME\\NOTKENN.003"});
    EXPECT_EQ(Start(confirm, "ENTER ESC").kind, Kind::KeysRanOut);
    EXPECT_TRUE(probe::StartsWith(confirm, 4, 8, "    VORSICHT, EIN VORZEITIGER ABBRUCH GEFÄHRDET IHRE DATENSICHERHEIT.    "));
    // The blinking word lies exactly over its own letters of the white line.
    EXPECT_TRUE(probe::StartsWith(confirm, 4, 11, "           BITTE DIE LEERTASTE DRÜCKEN UND WEITER IM PROGRAMM.           "))
        << probe::Row(confirm, 11);
    for (int column = 25; column < 34; ++column)
        EXPECT_EQ(probe::Attr(confirm, column, 11) & 0x8F, 0x8E) << "blinking yellow at " << column;
    EXPECT_EQ(probe::Attr(confirm, 24, 11) & 0x8F, 0x0F) << "steady white before the word";
    EXPECT_EQ(probe::Attr(confirm, 34, 11) & 0x8F, 0x0F) << "steady white after the word";
}

// A copy onto a full C: ends the run with the disk-full error, and its scratch file beside the
// target goes with it.
TEST(CompletionActions, ACopyOntoAFullDiskLeavesNoScratchFile) {
    struct Case {
        const char* what;
        const char* profile;
        std::string removed;
        std::string scratch;
    };
    const Case cases[] = {
        {"a backup into C:\\SYSTEME", "complete-dos", "C:\\SYSTEME\\DOS-05", "C:\\SYSTEME\\ZWKOPIE.$$$"},
        {"a parked file into C:\\", "complete-w95", "C:\\DOS-01", "C:\\ZWKOPIE.$$$"},
    };
    for (const Case& c : cases) {
        sim::Pc pc = ProfileWithout(c.profile, {c.removed});
        pc.SetFreeBytes('C', 0);
        const sim::Outcome out = Start(pc, "ENTER");
        EXPECT_EQ(out.kind, Kind::Exited) << c.what;
        EXPECT_EQ(out.status, zw::kErrDiskFull) << c.what;
        EXPECT_FALSE(pc.HostAttributes(c.scratch)) << c.what;
        EXPECT_FALSE(pc.HostAttributes(c.removed)) << c.what;
    }
}

// The progress screen of each system, as it stands when the power goes during the first
// copy (the cut after more and more writes, until one falls in the copy).
TEST(CompletionActions, ProgressScreens) {
    struct Case {
        const char* profile;
        std::vector<std::string> removed;
        std::string heading;
        std::string fileLabel;
    };
    const Case cases[] = {
        {"complete-dos", {"C:\\SYSTEME\\DOS-03"},
         "      <<<<< ALLE GESICHERTEN SYSTEMDATEN WERDEN KOMPLETTIERT. >>>>>      ",
         " Bearbeite die Datei   :"},
        {"complete-w95", {"C:\\NOTKENN.003"},  // the boot sector's file is the first write
         " <<<<< DIE GESICHERTEN WINDOWS-95-SYSTEMDATEN WERDEN KOMPLETTIERT. >>>>> ",
         " Erzeuge die Zieldatei :"},
    };
    for (const Case& c : cases) {
        sim::Pc pc;
        for (unsigned writes = 1; writes < 40; ++writes) {
            pc = ProfileWithout(c.profile, c.removed);
            pc.CutPowerAfterWrites(writes);
            ASSERT_EQ(Start(pc, "ENTER").kind, Kind::PowerCut) << c.profile;
            if (probe::Row(pc, 8).find("KOMPLETTIERT") != std::string::npos) break;
        }
        EXPECT_TRUE(probe::StartsWith(pc, 4, 8, c.heading)) << probe::Row(pc, 8);
        EXPECT_EQ(probe::Attr(pc, 4, 8), 0x4E);
        EXPECT_EQ(probe::Char(pc, 4, 9), 205);
        EXPECT_TRUE(probe::StartsWith(pc, 4, 10, c.fileLabel)) << probe::Row(pc, 10);
        EXPECT_EQ(probe::Char(pc, 4, 11), 196);
        EXPECT_EQ(probe::Attr(pc, 4, 11), 0x4B);
        EXPECT_TRUE(probe::StartsWith(pc, 4, 13, "       Bitte keine Taste drücken und den Bildschirmtexten folgen..       "));
        EXPECT_EQ(probe::Char(pc, 77, 15), 188) << "the window ends on row 15";
    }
}

// A power cut while the second start is counted never loses the count: the next marker is
// written before the present one goes, so W1 or W2 stands at every cut.
TEST(BootCounter, APowerCutNeverLosesTheCount) {
    const auto afterFirstStart = [] {
        sim::Pc pc = ProfileWithout("complete-w95", {"C:\\SYSTEME\\W4", "C:\\SYSTEME\\TEST-DOS.DOS",
                                                     "C:\\NOTKENN.003"});
        pc.HostWriteFile("C:\\SYSTEME\\W1", "count\r\n", 32);
        return pc;
    };
    sim::RunOptions options;
    options.tail = " ZWEIWELT";
    ASSERT_TRUE(sim::ParseKeys("SPACE", options.keys));
    const kit::SweepResult sweep = kit::SweepPowerCuts(
        afterFirstStart, zw::RunZweiwelt, options, [](sim::Pc& pc, const kit::DiskSnapshot&) {
            kit::CheckFinding finding;
            finding.ok = pc.HostAttributes("C:\\SYSTEME\\W1") || pc.HostAttributes("C:\\SYSTEME\\W2");
            finding.found = finding.ok ? "count kept" : "no count marker";
            return finding;
        });
    EXPECT_GT(sweep.writeCalls, 0u);
    EXPECT_TRUE(sweep.ok()) << sweep.Table();
}

// Power cuts during each completion action: every file the disk held before is still there
// with its bytes (under its own name or the scratch name), the next start with ENTER takes
// the action up again and reaches the menu, and the disk then is what the uncut run left.
struct SweepCase {
    const char* name;
    std::function<sim::Pc()> makePc;
};

void SweepAction(const SweepCase& c) {
    sim::RunOptions options;
    options.tail = " ZWEIWELT";
    ASSERT_TRUE(sim::ParseKeys("ENTER", options.keys));
    sim::Pc uncut = c.makePc();
    ASSERT_EQ(sim::RunProgram(uncut, zw::RunZweiwelt, options).status, 0) << c.name;
    const kit::DiskSnapshot done = kit::TakeSnapshot(uncut);

    using Leaves = sim::Pc::CutLeaves;
    for (const Leaves leaves : {Leaves::kCallDone, Leaves::kRenameTorn, Leaves::kChainMissing}) {
        const kit::SweepResult sweep = kit::SweepPowerCuts(
            c.makePc, zw::RunZweiwelt, options, [&](sim::Pc& pc, const kit::DiskSnapshot& before) {
                kit::CheckFinding finding;
                std::multiset<std::string> present;
                for (const auto& [path, entry] : kit::TakeSnapshot(pc).entries) present.insert(entry.bytes);
                for (const auto& [path, entry] : before.entries)
                    if (!(entry.attributes & zw::kAttrDirectory) && present.count(entry.bytes) == 0 &&
                        path.find("NOTKENN") == std::string::npos) {  // markers are written anew
                        finding.ok = false;
                        finding.found += "LOST " + sim::Cp437ToUtf8(path) + "; ";
                    }
                const bool tx1 = before.entries.count("A:\\TX1") == 0 && pc.HostAttributes("A:\\TX1");
                const sim::Outcome next = sim::RunProgram(pc, zw::RunZweiwelt, options);
                if (next.kind != Kind::Exited || next.status != 0) {
                    // Two cuts leave a next start that waits for the user, nothing lost: between
                    // a parked file's removal and its scratch copy's rename the MS-DOS files check
                    // names it (its bytes whole in ZWKOPIE.$$$ and in the backup); and a cut after
                    // the floppy test made A:\TX1 shows the write-protection box once.
                    const bool filesCheck = probe::Row(pc, 8).find("SICHERUNGSDATEIEN FEHLEN") != std::string::npos;
                    if (!filesCheck && !tx1) finding.ok = false;
                    finding.found += "next start waits: " + probe::Row(pc, filesCheck ? 8 : 12).substr(0, 60);
                    return finding;
                }
                const auto rest = kit::ChangesBetween(done, kit::TakeSnapshot(pc));
                for (const auto& change : rest) {
                    // A scratch file left by a cut between its copy and its rename is taken up by
                    // the next copy into that directory. A cut while a copy had its source's
                    // attributes at 32 leaves them there: the file and its bytes are whole. A marker
                    // counts by its existence; nobody reads its text, so a cut inside it is harmless.
                    finding.found += kit::Describe(change) + "; ";
                    const bool marker = change.path.find("NOTKENN") != std::string::npos;
                    if (change.path.find("ZWKOPIE") == std::string::npos && change.kind != CK::Attributes &&
                        !(marker && change.kind == CK::Contents))
                        finding.ok = false;
                }
                finding.found += "next start: ENTER, then the menu";
                return finding;
            }, leaves);
        std::cout << c.name << ", " << kit::CutLeavesName(leaves) << ": " << sweep.writeCalls
                  << " write-class calls\n" << sweep.Table();
        EXPECT_GT(sweep.writeCalls, 0u) << c.name;
        EXPECT_TRUE(sweep.ok()) << c.name << ", " << kit::CutLeavesName(leaves) << "\n" << sweep.Table();
    }
}

sim::Pc AfterAction(const ActionCase& a) { return ProfileWithout(a.profile, a.removed); }

TEST(CompletionPowerCut, Windows95Backups) { SweepAction({kW95Backups.name, [] { return AfterAction(kW95Backups); }}); }
TEST(CompletionPowerCut, MsDosBackupsAndParkedFiles) {
    SweepAction({kDosBackupsAndParked.name, [] { return AfterAction(kDosBackupsAndParked); }});
}
TEST(CompletionPowerCut, Windows95ParkedFiles) { SweepAction({kW95Parked.name, [] { return AfterAction(kW95Parked); }}); }
TEST(CompletionPowerCut, FloppySave) {
    SweepAction({"floppy save", [] {
                     sim::Pc pc = ProfileWithout("complete-dos", {"C:\\SYSTEME\\NOTKENN.003"});
                     pc.PutDisketteIn("RESCUE");
                     return pc;
                 }});
}

}  // namespace
