// EINBAUEN on the PC the floppy builder leaves: the start guards, the sequence to the final
// screen for either drive with the drive markers it writes, the final screen's keys with the
// rescue floppy still in A:, and power cuts during the sequence.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "common/disk/catalogue.h"
#include "installer/einbauen.h"
#include "installer/final_screen.h"
#include "installer/installer.h"
#include "platform/sim/pc.h"
#include "simulation/profiles/profiles.h"
#include "platform/sim/run.h"
#include "tests/backup_paths.h"
#include "tests/kit/changed_exactly.h"
#include "simulation/sweeps/power_cut_sweep.h"
#include "tests/screen_probe.h"
#include "tests/start_file_check.h"
#include "tests/tree_copy_check.h"
#include "simulation/boot/program_table.h"
#include "simulation/boot/system_boot.h"

namespace {

using Kind = sim::Outcome::Kind;

constexpr const char* kFinalHeading =
    "  > ENDE DER ZWEIWELT-INSTALLATION UND WINDOWS-95-UPDATE-VORBEREITUNG <  ";

// floppy-made with the rescue floppy in A:, as the user has it at hand for the installation.
sim::Pc FloppyMade(bool rescueInA = true) {
    sim::Pc pc;
    sim::MakeProfile("floppy-made", pc);
    if (rescueInA) pc.PutDisketteIn("RESCUE");
    return pc;
}

// floppy-made with two files left in each of C:\DOS, C:\WINDOWS and C:\WINDOWS\SYSTEM, so a
// sweep over every write stays short; the tree copy's own sweep covers many files.
sim::Pc FloppyMadeSmallTrees() {
    sim::Pc pc = FloppyMade();
    for (const tree_copy::Pair& pair : tree_copy::kPairs) {
        int kept = 0;
        for (const sim::Entry& e : pc.HostList(pair.source))
            if (!(e.attributes & zw::kAttrDirectory) && ++kept > 2) pc.HostRemove(pair.source + "\\" + e.name);
    }
    return pc;
}

sim::RunOptions Options(const char* keys, const char* tail = " D D", const char* cwd = "C:\\SYSTEME") {
    sim::RunOptions options;
    options.cwd = cwd;
    options.tail = tail;
    EXPECT_TRUE(sim::ParseKeys(keys, options.keys, &options.swaps)) << keys;
    return options;
}

std::string MarkerText(char drive) {
    return std::string("     DIESE DATEI IST DIE KENNDATEI F\x9AR DIE ZWEIWELT-NOTSTARTDISKETTE.\r\n \r\n") +
           "         Wenn diese Datei hier, im Verzeichnis #:\\SYSTEME steht,\r\n"
           "       erkennt ZWEIWELT das System der angelegten Notstartdiskette.\r\n \r\n"
           " > DIESE ZWOEIWELT-KENNDATEI IST F\x9AR  -> WINDOWS 95 IST AUF LAUFWERK " +
           drive + ": <\r\n";
}

// Started with one parameter or from C:\, the installer refuses and changes nothing.
TEST(InstallerFlow, StartGuards) {
    struct Case {
        const char* tail;
        const char* cwd;
        int row;
        const char* shows;
    };
    const Case cases[] = {
        {" D", "C:\\SYSTEME", 8, "  >>> BITTE STARTEN SIE DIE INSTALLATION MIT DER DATEI INSTALL.BAT. <<<  "},
        {" D D", "C:\\", 9, "    Aktuelles Verzeichnis = C:\\"},
        {" D D D", "C:\\DOS", 9, "    Aktuelles Verzeichnis = C:\\DOS"},
    };
    for (const Case& c : cases) {
        sim::Pc pc = FloppyMade(false);
        const kit::DiskSnapshot before = kit::TakeSnapshot(pc);
        EXPECT_EQ(sim::RunProgram(pc, zw::RunEinbauen, Options("", c.tail, c.cwd)).kind, Kind::KeysRanOut);
        EXPECT_TRUE(probe::StartsWith(pc, 4, c.row, c.shows)) << probe::Row(pc, c.row);
        const sim::Outcome out = sim::RunProgram(pc, zw::RunEinbauen, Options("ESC", c.tail, c.cwd));
        EXPECT_EQ(out.status, 101) << c.tail;
        EXPECT_TRUE(probe::StartsWith(pc, 6, 3, "  INSTALLATIONS-HAUPTPROGRAMM FÜR DIE INSTALLATION VON PC-ZWEIWELT."));
        EXPECT_TRUE(kit::ChangedExactly(before, kit::TakeSnapshot(pc)));
    }
}

// The whole sequence for C: and for D:: the drive marker on the floppy and on C:, the tree
// copy and the backups are all it writes so far, and it ends at the final screen; the restart waits for an empty drive A:.
TEST(InstallerFlow, RunsToTheFinalScreenForEitherDrive) {
    for (const char drive : {'C', 'D'}) {
        SCOPED_TRACE(std::string(1, drive));
        sim::Pc pc = FloppyMade();
        const kit::DiskSnapshot before = kit::TakeSnapshot(pc);
        const std::string choose = std::string(1, drive) + " J ENTER";
        EXPECT_EQ(sim::RunProgram(pc, zw::RunEinbauen, Options(choose.c_str())).kind, Kind::KeysRanOut);
        EXPECT_TRUE(probe::StartsWith(pc, 4, 8, kFinalHeading)) << sim::ScreenAsUtf8(pc.Screen());

        const std::string suffix = drive == 'C' ? "CCC" : "DDD";
        using Change = kit::DiskChange;
        std::vector<Change> changes = tree_copy::TreeCopyChanges(before, drive);
        // The patcher reads every INI file of the WIN-95 tree as archive.
        for (Change& change : changes)
            if (change.path.starts_with(std::string(1, drive) + ":\\WIN-95\\") && change.path.ends_with(".INI") &&
                change.path.find('\\', 10) == std::string::npos)
                change.attributes = 0x20;
        changes.push_back({Change::Kind::Added, "A:\\SYSTEME\\NOTKENN." + suffix, 0x21});
        changes.push_back({Change::Kind::Added, "C:\\SYSTEME\\NOTKENN." + suffix, 0x21});
        // The user's start files back and patched, level 002 on C:.
        for (const char* path : {"C:\\AUTOEXEC.BAT", "C:\\CONFIG.SYS"}) changes.push_back({Change::Kind::Contents, path});
        for (const char* path : {"C:\\AUTOEXEC.ZWO", "C:\\CONFIG.ZWO", "C:\\SYSTEME\\NOTKENN.001"})
            changes.push_back({Change::Kind::Removed, path});
        changes.push_back({Change::Kind::Added, "C:\\SYSTEME\\NOTKENN.002", 0x21});
        // The backup stages' files, compared one by one in their own test.
        const kit::DiskSnapshot after = kit::TakeSnapshot(pc);
        for (const Change& change : kit::ChangesBetween(before, after))
            if (backup_paths::WrittenByTheBackups(change.path)) changes.push_back(change);
        EXPECT_TRUE(kit::ChangedExactly(before, after, changes));
        for (const tree_copy::Pair& pair : tree_copy::kPairs)
            for (const auto& [path, entry] : before.entries)
                if (tree_copy::FileIn(path, entry, pair.source)) {
                    // The path patcher and DOSSHELL.BAT rewrite these copies on purpose.
                    const std::string copy = std::string(1, drive) + pair.target + path.substr(pair.source.size());
                    if (copy.ends_with(".INI") || copy.ends_with("\\DOSSHELL.BAT")) continue;
                    EXPECT_EQ(after.entries.at(copy).bytes, entry.bytes) << copy;
                }
        EXPECT_EQ(pc.HostReadFile("C:\\SYSTEME\\NOTKENN." + suffix), MarkerText(drive));
        EXPECT_EQ(pc.HostReadFile("A:\\SYSTEME\\NOTKENN." + suffix), MarkerText(drive));

        sim::Pc restart = FloppyMade();
        const std::string toTheEnd = choose + " ENTER DISK-OUT ENTER";
        const sim::Outcome out = sim::RunProgram(restart, zw::RunEinbauen, Options(toTheEnd.c_str()));
        EXPECT_EQ(out.kind, Kind::Restarted);
        EXPECT_TRUE(probe::StartsWith(restart, 18, 11, "  DIE NEUEN VERZEICHNISSE WERDEN AKTIVIERT"));
        EXPECT_TRUE(probe::StartsWith(restart, 33, 13, "- Warmstart -"));
    }
}

// A PC without an AUTOEXEC.BAT of the user's: the installation gives it one that is the call
// line alone, and the MS-DOS side's parked copy too, so the switcher runs at every start.
TEST(InstallerFlow, WithoutAutoexecTheCallLineMakesOne) {
    sim::Pc pc = FloppyMade();
    pc.HostRemove("C:\\AUTOEXEC.ZWO");
    ASSERT_EQ(sim::RunProgram(pc, zw::RunEinbauen, Options("C J ENTER ENTER DISK-OUT ENTER")).kind, Kind::Restarted);
    for (const char* path : {"C:\\AUTOEXEC.BAT", "C:\\DOS-02", "C:\\SYSTEME\\DOS-02", "C:\\SYSTEME\\DOS-02-W"})
        EXPECT_EQ(pc.HostReadFile(path), std::string("ZWEIWELT ZWEIWELT\r\n")) << path;
}

// The call line never points to a missing program: without C:\SYSTEME\ZWEIWELT.DAT there is no
// C:\ZWEIWELT.EXE, so C:\AUTOEXEC.BAT and MS-DOS's parked copy keep the user's lines, and the
// patch screen names the program as not found.
TEST(InstallerFlow, WithoutTheSwitcherNoCallLine) {
    sim::Pc pc = FloppyMade();
    pc.HostRemove("C:\\SYSTEME\\ZWEIWELT.DAT");
    ASSERT_EQ(sim::RunProgram(pc, zw::RunEinbauen, Options("C J ENTER ENTER DISK-OUT ENTER")).kind, Kind::Restarted);
    EXPECT_FALSE(pc.HostAttributes("C:\\ZWEIWELT.EXE"));
    for (const char* path : {"C:\\AUTOEXEC.BAT", "C:\\DOS-02"}) {
        const std::string bytes = *pc.HostReadFile(path);
        EXPECT_EQ(bytes.find("ZWEIWELT ZWEIWELT"), std::string::npos) << path << ": " << bytes;
    }
}

// The rescue floppy is asked for before the first write to it: without it in A:, the floppy
// test waits; put in, the sequence goes on.
TEST(InstallerFlow, AsksForTheRescueFloppy) {
    sim::Pc pc = FloppyMade(false);
    EXPECT_EQ(sim::RunProgram(pc, zw::RunEinbauen, Options("C J ENTER")).kind, Kind::KeysRanOut);
    EXPECT_TRUE(probe::StartsWith(pc, 10, 11, " IM LAUFWERK A LIEGT NICHT DIE NOTSTARTDISKETTE FÜR ZWEIWELT "));
    EXPECT_FALSE(pc.HostAttributes("C:\\SYSTEME\\NOTKENN.CCC"));

    sim::Pc later = FloppyMade(false);
    EXPECT_EQ(sim::RunProgram(later, zw::RunEinbauen, Options("C J ENTER DISK-IN:RESCUE SPACE")).kind,
              Kind::KeysRanOut);
    EXPECT_TRUE(probe::StartsWith(later, 4, 8, kFinalHeading));
}

// The final screen with the rescue floppy still in A: (F1 and ";" open the help, ESC offers F5
// and "?" to end, ENTER only shows the removal box), then taken out for the restart.
TEST(InstallerFlow, FinalScreenKeys) {
    struct Case {
        const char* keys;
        Kind kind;
        int column, row;
        const char* shows;
    };
    const Case cases[] = {
        {"", Kind::KeysRanOut, 4, 8, kFinalHeading},
        {"ENTER", Kind::KeysRanOut, 12, 11, "  BITTE NEHMEN SIE VOR DEM BOOTEN ERST DIE DISKETTE AUS"},
        {"ENTER ENTER", Kind::KeysRanOut, 12, 12, "LAUFWERK A, DIE NOTSTARTDISKETTE KÖNNEN SIE SPÄTER TESTEN."},
        {"F1", Kind::KeysRanOut, 25, 7, ">Lesen der Datei: RATGEBER.TXT<"},
        {";", Kind::KeysRanOut, 68, 22, " 117 - 119"},  // opened at line 106: 106 to 117 of 119
        {"F1 ESC", Kind::KeysRanOut, 4, 10, "    Alle Systemdateien und der Bootsektor von MS-DOS wuden gesichert.    "},
        {"ESC", Kind::KeysRanOut, 4, 10, "   SIE HABEN ESC GEDRÜCKT UND MÖCHTEN DEN PC JETZT NICHT NEU STARTEN ?   "},
        {"ESC", Kind::KeysRanOut, 4, 20, " F5  = Abbruch "},
        {"ESC ESC ENTER", Kind::KeysRanOut, 4, 10, "    Alle Systemdateien und der Bootsektor von MS-DOS wuden gesichert.    "},
        {"ESC ENTER", Kind::KeysRanOut, 4, 20, " ESC = Abbruch "},
        {"ESC F5", Kind::Exited, 6, 3, "      INSTALLATIONSPROGRAMM MIT DATENSICHERUNG FÜR PC-ZWEIWELT "},
        {"ESC ?", Kind::Exited, 6, 3, "      INSTALLATIONSPROGRAMM MIT DATENSICHERUNG FÜR PC-ZWEIWELT "},
        {"ENTER DISK-OUT X ENTER", Kind::Restarted, 18, 11, "  DIE NEUEN VERZEICHNISSE WERDEN AKTIVIERT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        sim::Pc pc = FloppyMade();
        const sim::Outcome out = sim::RunProgram(pc, [](zw::Machine& m) {
            zw::Installer in(m);
            zw::ShowFinalScreen(in);
        }, Options(c.keys));
        EXPECT_EQ(out.kind, c.kind);
        if (c.kind == Kind::Exited) {
            EXPECT_EQ(out.status, 101);
        }
        EXPECT_TRUE(probe::StartsWith(pc, c.column, c.row, c.shows)) << sim::ScreenAsUtf8(pc.Screen());
        EXPECT_EQ(pc.KeysLeft(), 0u);
    }
}

// The next power-on after a cut: the rescue floppy taken out, the PC boots from C: with what
// the cut left, and the user goes through the installer again with the floppy put back in;
// SPACE answers the floppy test once when a cut left its scratch directory A:\TX1 (the test
// removes it), else the final screen ignores it.
std::string BootAfterCut(sim::Pc& pc) {
    if (pc.settings().diskette != sim::Diskette::None) pc.TakeDisketteOut();
    const pcsim::ProgramRunner runner = [](sim::Pc& machine, const std::string& cwd, const std::string&,
                                           const std::string& program, const std::string& tail,
                                           pcsim::KeyScript&) {
        pcsim::ProgramRun run;
        const pcsim::Program* known = pcsim::FindProgram(program);
        if (!known || !known->entry) return run;
        sim::RunOptions options = Options("C J DISK-IN:RESCUE ENTER SPACE", tail.c_str(), cwd.c_str());
        const sim::Outcome out = sim::RunProgram(machine, known->entry, options);
        run.kind = out.kind == Kind::KeysRanOut ? pcsim::ProgramRun::Kind::KeysRanOut
                                                : pcsim::ProgramRun::Kind::Exited;
        run.status = out.status;
        run.screen = machine.Screen();
        return run;
    };
    const pcsim::BootReport report = pcsim::BootPc(pc, {}, runner);
    std::string events;
    for (const std::string& event : report.events) events += (events.empty() ? "" : ", ") + event;
    if (!report.screens.empty()) {
        // Row 8: the heading of the screen the installer waits on.
        std::istringstream rows(sim::ScreenAsUtf8(report.screens.back().cells));
        std::string row;
        for (int i = 0; i < 8; ++i) std::getline(rows, row);
        const size_t first = row.find_first_not_of(" ║"), last = row.find_last_not_of(" ║");
        if (first != std::string::npos) events += " at \"" + row.substr(first, last - first + 1) + "\"";
    }
    return events;
}

// Every write of the sequence cut in turn: C:\DOS and C:\WINDOWS never change, the user's
// start files stay whole (as parked, back in place, with the call line, or patched), and the
// next boot either starts the installer again from its substitute start files, which goes on
// to its final screen, or, once the user's own start files are back, brings MS-DOS up.
TEST(InstallerFlow, PowerCutsKeepTheUsersFilesAndTheNextStart) {
    const auto make = [] { return FloppyMadeSmallTrees(); };
    std::vector<start_files::StartFile> startFiles;
    {
        sim::Pc pc = make();
        for (const char* name : {"CONFIG", "AUTOEXEC"}) {
            const std::string live = std::string("C:\\") + name + (name[0] == 'C' ? ".SYS" : ".BAT");
            startFiles.push_back({live, *pc.HostReadFile(std::string("C:\\") + name + ".ZWO"), "",
                                  *pc.HostReadFile(live)});
        }
        sim::RunProgram(pc, zw::RunEinbauen, Options("C J ENTER"));
        for (start_files::StartFile& f : startFiles) f.after = *pc.HostReadFile(f.where);
    }
    const auto check = [&](sim::Pc& pc, const kit::DiskSnapshot& before) {
        kit::CheckFinding finding;
        const kit::DiskSnapshot after = kit::TakeSnapshot(pc);
        for (const auto& [path, entry] : before.entries) {
            const bool users = path.starts_with("C:\\DOS\\") || path.starts_with("C:\\WINDOWS\\");
            const auto now = after.entries.find(path);
            if (users && (now == after.entries.end() || now->second.bytes != entry.bytes ||
                          now->second.attributes != entry.attributes)) {
                finding.ok = false;
                finding.found += "HARMED " + sim::Cp437ToUtf8(path) + "; ";
            }
        }
        std::string displaced;
        const std::string faults = start_files::Faults(after, startFiles, displaced);
        if (!faults.empty()) finding = {false, finding.found + faults};
        const bool substitute = after.entries.count("C:\\AUTOEXEC.BAT") &&
                                after.entries.at("C:\\AUTOEXEC.BAT").bytes == startFiles[1].inPlace;
        const std::string boot = BootAfterCut(pc);
        finding.found += "user's files kept; next boot: " + boot;
        // Once \DOS-7 and \WIN-95 both stand, the system test takes them for an earlier
        // installation and stops at its summary: the user's files are whole, but the trees must
        // go before the installation can run again.
        const std::string run = "run C:\\SYSTEME\\EINBAUEN.EXE D D: the keys ran out at ";
        const bool finished =
            boot.ends_with(run + "\"> ENDE DER ZWEIWELT-INSTALLATION UND WINDOWS-95-UPDATE-VORBEREITUNG <\"");
        const bool priorTrees = boot.ends_with(run + "\">> LESEN SIE DIE HILFEDATEI RATGEBER.TXT <<\"") &&
                                pc.HostAttributes("C:\\DOS-7") && pc.HostAttributes("C:\\WIN-95");
        const bool up = boot.find("up: MS-DOS") != std::string::npos;
        if (substitute ? !finished && !priorTrees : !up) finding.ok = false;
        return finding;
    };
    const kit::SweepResult sweep =
        kit::SweepPowerCuts(make, zw::RunEinbauen, Options("C J ENTER"), check);
    std::cout << "EINBAUEN to the final screen on floppy-made, two files in each tree: " << sweep.writeCalls
              << " write-class calls\n" << sweep.Table();
    EXPECT_GE(sweep.writeCalls, 20u);
    EXPECT_TRUE(sweep.ok()) << sweep.Table();
}

}  // namespace
