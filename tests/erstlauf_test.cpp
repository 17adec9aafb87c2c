// ERSTLAUF on the simulated PC: its start guards, the floppy request and test with the abort
// confirmation, SYS, the counted file list, the final screen, and the whole chain from
// INSTALL.BAT through the restart into the substitute start files.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "floppy/erstlauf.h"
#include "simulation/profiles/profiles.h"
#include "platform/sim/run.h"
#include "tests/kit/changed_exactly.h"
#include "tests/screen_probe.h"
#include "simulation/boot/batch_interpreter.h"
#include "simulation/boot/system_boot.h"

namespace {

using Kind = sim::Outcome::Kind;

sim::Pc Staged() {
    sim::Pc pc;
    EXPECT_TRUE(sim::MakeProfile("staged", pc));
    return pc;
}

sim::Outcome RunErstlauf(sim::Pc& pc, const std::string& keys, const std::string& tail = " D D",
                         const std::string& cwd = "C:\\SYSTEME") {
    sim::RunOptions options;
    options.cwd = cwd;
    options.tail = tail;
    EXPECT_TRUE(sim::ParseKeys(keys, options.keys, &options.swaps)) << keys;
    return sim::RunProgram(pc, zw::RunErstlauf, options);
}

// The user's start files as the staged PC holds them.
struct UserFiles {
    std::string config, autoexec;
};
UserFiles UserFilesOf(const sim::Pc& pc) {
    return {*pc.HostReadFile("C:\\CONFIG.SYS"), *pc.HostReadFile("C:\\AUTOEXEC.BAT")};
}

TEST(Erstlauf, StartGuardsRefuseAndWriteNothing) {
    struct Case {
        const char* what;
        const char* tail;
        const char* cwd;
        const char* row8;  // the refusal's heading
    };
    const Case cases[] = {
        {"one parameter", " D", "C:\\SYSTEME", "  >>> BITTE STARTEN SIE DIE INSTALLATION MIT DER DATEI INSTALL.BAT. <<<"},
        {"three parameters", " D D D", "C:\\SYSTEME", "  >>> BITTE STARTEN SIE DIE INSTALLATION MIT DER DATEI INSTALL.BAT. <<<"},
        {"from C:\\", " D D", "C:\\", " >> BITTE STARTEN SIE DIE INSTALLATION NUR IM VERZEICHNIS C:\\SYSTEME. <<"},
    };
    for (const Case& c : cases) {
        sim::Pc pc = Staged();
        const kit::DiskSnapshot before = kit::TakeSnapshot(pc);
        // Only ESC is taken; the refusal is read before it.
        sim::RunOptions options;
        options.cwd = c.cwd;
        options.tail = c.tail;
        options.keys = {13, ' '};
        EXPECT_EQ(sim::RunProgram(pc, zw::RunErstlauf, options).kind, Kind::KeysRanOut) << c.what;
        EXPECT_TRUE(probe::StartsWith(pc, 4, 8, c.row8)) << c.what;
        if (std::string(c.cwd) == "C:\\") {
            EXPECT_TRUE(probe::StartsWith(pc, 4, 9, "    Aktuelles Verzeichnis = C:\\ ")) << c.what;
        }
        const sim::Outcome out = RunErstlauf(pc, "ESC", c.tail, c.cwd);
        EXPECT_EQ(out.kind, Kind::Exited) << c.what;
        EXPECT_EQ(out.status, 101) << c.what;
        EXPECT_TRUE(probe::StartsWith(pc, 6, 3, " INSTALLATIONSSTARTDATEI ZUM ERZEUGEN DER ZWEIWELT-NOTSTARTDISKETTE."))
            << c.what;
        EXPECT_TRUE(kit::ChangedExactly(before, kit::TakeSnapshot(pc), {})) << c.what;
    }
}

// The floppy test in new-floppy mode from the request screen: each problem shows its box,
// ESC there opens the abort confirmation, Space goes back to the test, END ends with 106.
TEST(Erstlauf, FloppyProblemsThenAbortConfirmationEndsWith106) {
    struct Case {
        const char* what;
        const char* setup;  // keys before ENTER: the diskette put in
        sim::Diskette state;
        const char* box;    // row 11 of the outcome box
        const char* amount;  // row 12, or nullptr
    };
    const Case cases[] = {
        {"none", "", sim::Diskette::None,
         "           IM LAUFWERK A LIEGT NOCH KEINE DISKETTE.          ", nullptr},
        {"not empty", "DISK-IN:EMPTY", sim::Diskette::Present,
         "         DIE DISKETTE IM LAUFWERK A: IST NICHT LEER.         ",
         "  Auf dieser Diskette sind schon    2 KB Daten gespeichert.! "},
        {"write-protected", "DISK-IN:EMPTY", sim::Diskette::WriteProtected,
         " DIE DISKETTE IM LAUFWERK A: KANN NICHT BESCHRIEBEN WERDEN.? ", nullptr},
    };
    for (const Case& c : cases) {
        sim::Pc pc = Staged();
        if (c.state != sim::Diskette::None) {
            pc.PutDisketteIn("EMPTY");
            pc.settings().diskette = c.state;
            if (c.amount) pc.HostWriteFile("A:\\ALT.TXT", std::string(2000, 'x'));
        }
        const UserFiles user = UserFilesOf(pc);
        // ENTER starts the test and waits in its box; ESC asks; Space goes on; the test
        // runs again and waits; ESC asks again; END ends.
        sim::Outcome out = RunErstlauf(pc, "ENTER");
        EXPECT_EQ(out.kind, Kind::KeysRanOut) << c.what;
        EXPECT_EQ(probe::Text(pc, 10, 11, 61), c.box) << c.what;
        if (c.amount) {
            EXPECT_EQ(probe::Text(pc, 10, 12, 61), c.amount) << c.what;
        }
        if (c.state == sim::Diskette::None) {
            EXPECT_EQ(probe::Text(pc, 10, 13, 61), "  Neue, Formatierte Diskette einlegen und Leertaste drücken. ");
        }
        EXPECT_TRUE(probe::StartsWith(pc, 4, 20, " ESC = Abbruch ")) << c.what;  // the key band's label

        out = RunErstlauf(pc, "ENTER ESC");
        EXPECT_TRUE(probe::StartsWith(pc, 6, 10, "  ACHTUNG !  EIN VORZEITIGER ABBRUCH BEENDET HIER DIE INSTALLATION.  "))
            << c.what;
        EXPECT_EQ(probe::Attr(pc, 25, 13), 0xCE) << c.what;  // LEERTASTE blinks in yellow on red

        out = RunErstlauf(pc, "ENTER ESC SPACE ESC END");
        EXPECT_EQ(out.kind, Kind::Exited) << c.what;
        EXPECT_EQ(out.status, 106) << c.what;
        EXPECT_TRUE(probe::StartsWith(pc, 4, 3, "           DAS GESTARTETE PROGRAMM WURDE VORZEITIG ABGEBROCHEN"))
            << c.what;
        EXPECT_EQ(pc.CursorShape(), zw::kCursorShown) << c.what;
        EXPECT_EQ(UserFilesOf(pc).config, user.config) << c.what;
        EXPECT_FALSE(pc.HostAttributes("C:\\SYSTEME\\NOTKENN.DAT")) << c.what;
    }
}

// Under Windows 95's MS-DOS 7 ENTER does nothing: only ESC and the abort are left.
TEST(Erstlauf, UnderMsDos7OnlyTheAbortIsLeft) {
    sim::Pc pc = Staged();
    pc.WriteBootSector(sim::Windows95BootSector());
    pc.PutDisketteIn("EMPTY");
    EXPECT_EQ(RunErstlauf(pc, "ENTER").kind, Kind::KeysRanOut);
    EXPECT_TRUE(probe::StartsWith(pc, 4, 12, "    FEHLER DIE NOTSTARTDISKETTE DARF NUR UNTER MS-DOS ANGELEGT WERDEN"));
    const sim::Outcome out = RunErstlauf(pc, "ENTER ESC O");  // "O" acts as the End key
    EXPECT_EQ(out.status, 106);
    EXPECT_FALSE(pc.HostAttributes("A:\\IO.SYS"));
}

// The copy counter: all eleven copies, eight with three tools missing (the run still
// finishes), and fewer, which ends with 0 before any marker.
TEST(Erstlauf, CounterDecidesBetweenRestartAndExit0) {
    const char* const targets[] = {
        "A:\\COUNTRY.SYS", "A:\\KEYB.COM", "A:\\KEYBOARD.SYS", "A:\\SYS.COM", "A:\\UNDELETE.EXE",
        "A:\\SYSTEME\\REPARIER.EXE", "A:\\SYSTEME\\RATGEBER.TXT", "A:\\RATGEBER.TXT",
        "A:\\SYSTEME\\ZWEIWELT.DAT", "A:\\ORIGINAL\\CONFIG.SYS", "A:\\ORIGINAL\\AUTOEXEC.BAT"};
    struct Case {
        const char* what;
        std::vector<const char*> missing;
        unsigned copies;
    };
    const Case cases[] = {
        {"all eleven", {}, 11},
        {"eight", {"C:\\DOS\\UNDELETE.EXE", "C:\\DOS\\SYS.COM", "C:\\DOS\\KEYB.COM"}, 8},
        {"seven", {"C:\\DOS\\UNDELETE.EXE", "C:\\DOS\\SYS.COM", "C:\\DOS\\KEYB.COM",
                   "C:\\SYSTEME\\ZWEIWELT.DAT"}, 7},
    };
    for (const Case& c : cases) {
        sim::Pc pc = Staged();
        for (const char* path : c.missing) pc.HostRemove(path);
        pc.PutDisketteIn("EMPTY");
        const bool restarts = c.copies >= 8;
        // A finished run asks for the floppy out; the one that ends at once leaves it in.
        const sim::Outcome out = RunErstlauf(pc, restarts ? "ENTER DISK-OUT ENTER" : "ENTER");
        EXPECT_EQ(out.kind, restarts ? Kind::Restarted : Kind::Exited) << c.what;
        if (!restarts) {
            EXPECT_EQ(out.status, 0) << c.what;
            EXPECT_TRUE(probe::StartsWith(pc, 24, 11, "Nr. 7 = C:\\AUTOEXEC.ZWO")) << c.what;
        } else {
            pc.PutDisketteIn(pc.ShelfNames().front());
        }
        unsigned copies = 0;
        for (const char* target : targets) copies += pc.HostAttributes(target).has_value();
        EXPECT_EQ(copies, c.copies) << c.what;
        EXPECT_EQ(pc.HostAttributes("C:\\SYSTEME\\NOTKENN.DAT").has_value(), restarts) << c.what;
        EXPECT_EQ(pc.HostAttributes("A:\\SYSTEME\\NOTKENN.001").has_value(), restarts) << c.what;
    }
}

// MS-DOS cannot start the command interpreter: the memory screen, then 101 after ESC.
TEST(Erstlauf, RefusedSysCallEndsWith101) {
    sim::Pc pc = Staged();
    pc.PutDisketteIn("EMPTY");
    pc.FailCall(sim::Service::Execute, 1, zw::kErrNotEnoughMemory);
    EXPECT_EQ(RunErstlauf(pc, "ENTER").kind, Kind::KeysRanOut);
    EXPECT_TRUE(probe::StartsWith(pc, 4, 11, "                 DER UNTERE FREIE SPEICHER IST ZU KLEIN."));
    pc = Staged();
    pc.PutDisketteIn("EMPTY");
    pc.FailCall(sim::Service::Execute, 1, zw::kErrNotEnoughMemory);
    const sim::Outcome out = RunErstlauf(pc, "ENTER ESC");
    EXPECT_EQ(out.status, 101);
    EXPECT_TRUE(pc.settings().ctrlBreak);
    EXPECT_FALSE(pc.HostAttributes("C:\\CONFIG.ZWO"));
}

// ESC on the final screen does not end the run; ENTER with the floppy still in asks for it
// out; an active disk cache adds its note.
TEST(Erstlauf, FinalScreenKeepsTheRunUntilTheFloppyIsOut) {
    sim::Pc pc = Staged();
    pc.PutDisketteIn("EMPTY");
    pc.settings().smartdrv = sim::Smartdrv::Multiplex;
    EXPECT_EQ(RunErstlauf(pc, "ENTER ESC").kind, Kind::KeysRanOut);
    EXPECT_TRUE(probe::StartsWith(pc, 23, 10, " Hier ist kein Abbruch möglich.! "));
    EXPECT_TRUE(probe::StartsWith(pc, 8, 20, "ACHTUNG SMARTDRV IST AKTIV, BITTE UNBEDINGT 30 SEKUNDEN ABWARTEN."));
    pc = Staged();
    pc.PutDisketteIn("EMPTY");
    EXPECT_EQ(RunErstlauf(pc, "ENTER ENTER").kind, Kind::KeysRanOut);
    EXPECT_TRUE(probe::StartsWith(pc, 12, 11, " BITTE ERST DIE NOTSTARTDISKETTE AUS DEM LAUFWERK NEHMEN."));
    EXPECT_FALSE(probe::StartsWith(pc, 8, 20, "ACHTUNG SMARTDRV"));
}

// What a finished run leaves, file by file as the floppy builder's list has it. The loaders
// and the command interpreter are the MS-DOS of C: (SYS); DBLSPACE.BIN goes along where C:
// has it, as SYS does.
TEST(Erstlauf, LeavesTheRescueFloppyAndTheSubstitutePair) {
    sim::Pc pc = Staged();
    const UserFiles user = UserFilesOf(pc);
    pc.PutDisketteIn("EMPTY");
    ASSERT_EQ(RunErstlauf(pc, "ENTER DISK-OUT ENTER").kind, Kind::Restarted);
    pc.PutDisketteIn(pc.ShelfNames().front());

    const std::pair<const char*, const char*> copies[] = {
        {"C:\\IO.SYS", "A:\\IO.SYS"}, {"C:\\MSDOS.SYS", "A:\\MSDOS.SYS"},
        {"C:\\COMMAND.COM", "A:\\COMMAND.COM"}, {"C:\\DBLSPACE.BIN", "A:\\DBLSPACE.BIN"},
        {"C:\\DOS\\COUNTRY.SYS", "A:\\COUNTRY.SYS"}, {"C:\\DOS\\KEYB.COM", "A:\\KEYB.COM"},
        {"C:\\DOS\\KEYBOARD.SYS", "A:\\KEYBOARD.SYS"}, {"C:\\DOS\\SYS.COM", "A:\\SYS.COM"},
        {"C:\\DOS\\UNDELETE.EXE", "A:\\UNDELETE.EXE"},
        {"C:\\SYSTEME\\REPARIER.DAT", "A:\\SYSTEME\\REPARIER.EXE"},
        {"C:\\SYSTEME\\RATGEBER.TXT", "A:\\SYSTEME\\RATGEBER.TXT"},
        {"C:\\SYSTEME\\RATGEBER.TXT", "A:\\RATGEBER.TXT"},
        {"C:\\SYSTEME\\ZWEIWELT.DAT", "A:\\SYSTEME\\ZWEIWELT.DAT"},
    };
    for (const auto& [from, to] : copies) {
        EXPECT_EQ(pc.HostReadFile(to), pc.HostReadFile(from)) << to;
        EXPECT_EQ(pc.HostAttributes(to), pc.HostAttributes(from)) << to;
    }
    EXPECT_EQ(*pc.HostReadFile("C:\\CONFIG.ZWO"), user.config);
    EXPECT_EQ(*pc.HostReadFile("C:\\AUTOEXEC.ZWO"), user.autoexec);
    EXPECT_EQ(*pc.HostReadFile("A:\\ORIGINAL\\CONFIG.SYS"), user.config);
    EXPECT_EQ(*pc.HostReadFile("A:\\ORIGINAL\\AUTOEXEC.BAT"), user.autoexec);
    EXPECT_EQ(*pc.HostReadFile("A:\\CONFIG.SYS"),
              "BREAK=ON\r\nBUFFERS=30\r\nFILES=30\r\nLASTDRIVE=K\r\nCOUNTRY=49,,COUNTRY.SYS\r\n"
              "SHELL=A:\\COMMAND.COM /P /E:256\r\n");
    EXPECT_EQ(*pc.HostReadFile("A:\\AUTOEXEC.BAT"),
              "@ECHO OFF\r\nSET COMSPEC=A:\\COMMAND.COM\r\nVERIFY OFF\r\nPATH A:;A:\\SYSTEME\r\nVER\r\n"
              "PROMPT $p$g\r\nKEYB GR,,KEYBOARD.SYS\r\nA:\r\nCD\\\r\nCD SYSTEME\r\nREPARIER\r\n");
    EXPECT_EQ(*pc.HostReadFile("C:\\CONFIG.SYS"),
              "BREAK=ON\r\nBUFFERS=30\r\nFILES=30\r\nLASTDRIVE=K\r\nCOUNTRY=49,,C:\\DOS\\COUNTRY.SYS\r\n"
              "SHELL=C:\\DOS\\COMMAND.COM /P /E:512\r\n");
    EXPECT_EQ(*pc.HostReadFile("C:\\AUTOEXEC.BAT"),
              "@ECHO OFF\r\nSET COMSPEC=C:\\DOS\\COMMAND.COM\r\nVERIFY OFF\r\n"
              "PATH C:;C:\\DOS;C:\\WINDOWS;C:\\SYSTEME\r\nPROMPT $p$g\r\nKEYB GR,,C:\\DOS\\KEYBOARD.SYS\r\n"
              "C:\r\nCD\\\r\nCD SYSTEME\r\nEINBAUEN D D\r\n");
    for (const char* marker : {"C:\\SYSTEME\\NOTKENN.001", "C:\\SYSTEME\\NOTKENN.DAT",
                               "A:\\SYSTEME\\NOTKENN.001", "A:\\SYSTEME\\NOTKENN.DAT"})
        EXPECT_EQ(pc.HostAttributes(marker), zw::kAttrReadOnly | zw::kAttrArchive) << marker;
    EXPECT_FALSE(pc.HostAttributes("C:\\C#"));
    EXPECT_FALSE(pc.HostAttributes("C:\\A#"));
}

// Without C:\SYSTEME\REPARIER.DAT, or with one smaller than an EXE header, the diskette would
// be no rescue floppy: its copy is marked "[F]" and the run ends there as one with too few
// copies, no marker, no restart.
TEST(Erstlauf, WithoutTheRepairProgramNoRescueFloppyIsReported) {
    const std::optional<std::string> repairDat[] = {std::nullopt, "", std::string(27, 'M')};
    for (const auto& bytes : repairDat) {
        SCOPED_TRACE(bytes ? std::to_string(bytes->size()) + " bytes" : "missing");
        sim::Pc pc = Staged();
        if (bytes)
            pc.HostWriteFile("C:\\SYSTEME\\REPARIER.DAT", *bytes);
        else
            pc.HostRemove("C:\\SYSTEME\\REPARIER.DAT");
        pc.PutDisketteIn("EMPTY");
        const sim::Outcome out = RunErstlauf(pc, "ENTER DISK-OUT ENTER");
        EXPECT_EQ(out.kind, Kind::Exited);
        EXPECT_EQ(out.status, 0);
        EXPECT_FALSE(pc.HostAttributes("C:\\SYSTEME\\NOTKENN.DAT"));
        EXPECT_TRUE(probe::StartsWith(pc, 24, 11, "Nr. 6 = C:\\SYSTEME\\REPARIER.DAT")) << probe::Row(pc, 11);
        // In the place of the copy's bar, or behind the bar of a copy made.
        EXPECT_NE(probe::Row(pc, 13).find("[F]"), std::string::npos) << probe::Row(pc, 13);
    }
}

// A second run after a finished one, the marker taken away: setting C:\CONFIG.SYS aside fails
// with "[F]" (C:\CONFIG.ZWO is there), and the run ends with the error before any start file
// moves: the user's files stay as C:\CONFIG.ZWO and C:\AUTOEXEC.ZWO, the substitutes in place.
TEST(Erstlauf, SecondRunKeepsTheParkedUserFiles) {
    sim::Pc pc = Staged();
    const UserFiles user = UserFilesOf(pc);
    pc.PutDisketteIn("EMPTY");
    ASSERT_EQ(RunErstlauf(pc, "ENTER DISK-OUT ENTER").kind, Kind::Restarted);
    const std::optional<std::string> substitute = pc.HostReadFile("C:\\CONFIG.SYS");
    pc.PutDisketteIn("EMPTY");
    const sim::Outcome second = RunErstlauf(pc, "ENTER");
    EXPECT_EQ(second.kind, Kind::Exited);
    EXPECT_EQ(second.status, zw::kErrAccessDenied);
    EXPECT_EQ(*pc.HostReadFile("C:\\CONFIG.ZWO"), user.config);
    EXPECT_EQ(*pc.HostReadFile("C:\\AUTOEXEC.ZWO"), user.autoexec);
    EXPECT_EQ(pc.HostReadFile("C:\\CONFIG.SYS"), substitute);
    EXPECT_TRUE(pc.HostAttributes("C:\\C#"));
    EXPECT_TRUE(pc.HostAttributes("C:\\A#"));
}

// The whole chain: INSTALL.BAT typed at the prompt runs ERSTLAUF, which makes the floppy and
// restarts; the next boot's substitute AUTOEXEC.BAT starts the main installer in C:\SYSTEME.
TEST(Erstlauf, InstallBatRunsErstlaufThenTheSubstituteStartsTheInstaller) {
    sim::Pc pc = Staged();
    pcsim::BootRequest request;
    request.typed = {"CD \\SYSTEME", "INSTALL"};
    std::vector<uint8_t> keys;
    ASSERT_TRUE(sim::ParseKeys("DISK-IN:EMPTY ENTER DISK-OUT ENTER", keys, &request.script.swaps));
    request.script.keys.assign(keys.begin(), keys.end());
    request.boots = 2;
    std::vector<std::string> runs;
    const pcsim::ProgramRunner runner = [&](sim::Pc& machine, const std::string& cwd,
                                            const std::string& path, const std::string& program,
                                            const std::string& tail, pcsim::KeyScript& script) {
        runs.push_back(cwd + " " + path + tail);
        pcsim::ProgramRun run;
        if (program != "ERSTLAUF") return run;  // the installer is a stand-in that ends at once
        sim::RunOptions options;
        options.cwd = cwd;
        options.tail = tail;
        options.keys.assign(script.keys.begin(), script.keys.end());
        options.swaps = script.swaps;
        const sim::Outcome out = sim::RunProgram(machine, zw::RunErstlauf, options);
        script.Take(script.keys.size() - machine.KeysLeft(), script.swaps.size() - machine.DisketteSwapsLeft());
        run.kind = out.kind == Kind::Restarted ? pcsim::ProgramRun::Kind::Restarted
                                               : pcsim::ProgramRun::Kind::Failed;
        return run;
    };
    const pcsim::BootReport report = pcsim::BootPc(pc, request, runner);
    EXPECT_EQ(report.kind, pcsim::BootReport::Kind::Up);
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs[0], "C:\\SYSTEME C:\\SYSTEME\\ERSTLAUF.EXE D D");
    // The second boot's start files end with the installer, run or noted as not simulated
    // while it is a stand-in.
    std::string secondBoot;
    for (const std::string& event : report.events)
        if (!secondBoot.empty() || event.starts_with("boot 2")) secondBoot += event + "\n";
    EXPECT_NE(secondBoot.find("C:\\SYSTEME\\EINBAUEN.EXE D D"), std::string::npos) << secondBoot;
    EXPECT_TRUE(pc.HostAttributes("C:\\SYSTEME\\NOTKENN.DAT"));
    EXPECT_EQ(pc.settings().diskette, sim::Diskette::None);
}

}  // namespace
