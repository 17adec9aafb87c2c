// The simulated PC's boot: the switch round trip through pcsim boot, the boots that fail as a
// real PC's would, and the command interpreter of the start files.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "simulation/profiles/profiles.h"
#include "tests/boot_round_trip.h"
#include "simulation/boot/batch_interpreter.h"
#include "simulation/boot/system_boot.h"

namespace {

namespace fs = std::filesystem;

TEST(PcsimBoot, SwitchesToWindows95AndBack) { boot_test::RoundTrip(PCSIM_PATH, "sim"); }

class CompleteDosBoot : public testing::Test {
protected:
    void SetUp() override {
        scratch_ = fs::temp_directory_path() / ("pcsim_boot_test." + std::to_string(::getpid()));
        fs::remove_all(scratch_);
        fs::create_directories(scratch_);
        pc_ = (scratch_ / "pc").string();
        ASSERT_EQ(Pcsim("new " + pc_ + " --profile complete-dos").status, 0);
    }
    void TearDown() override { fs::remove_all(scratch_); }
    boot_test::Boot Pcsim(const std::string& args) {
        return boot_test::RunPcsim(PCSIM_PATH, args, scratch_);
    }
    fs::path scratch_;
    std::string pc_;
};

// Windows 95's sector over MS-DOS's loaders: its IO.SYS would load MS-DOS's files, which a
// real PC refuses; the PC does not start, and no program runs.
TEST_F(CompleteDosBoot, MismatchedSectorStopsWithItsReason) {
    const fs::path sector = scratch_ / "w95.bin";
    {
        const auto bytes = sim::Windows95BootSector();
        std::ofstream(sector, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    ASSERT_EQ(Pcsim("bootsector " + pc_ + " --write " + sector.string()).status, 0);
    const boot_test::Boot boot = Pcsim("boot " + pc_ + " --keys ENTER");
    EXPECT_EQ(boot.status, 6);
    EXPECT_EQ(boot.out,
              "boot failed: C:\\IO.SYS belongs to MS-DOS 6.22, the boot sector names Windows 95\n");
}

// A diskette without a system left in A: stops the PC before the hard disk is tried.
TEST_F(CompleteDosBoot, NonBootableDisketteInA) {
    fs::create_directories(fs::path(pc_) / "A");
    std::ofstream(fs::path(pc_) / "A" / "README.TXT") << "data\r\n";
    const boot_test::Boot boot = Pcsim("boot " + pc_ + " --keys ENTER");
    EXPECT_EQ(boot.status, 6);
    EXPECT_EQ(boot.out, "Non-System disk or disk error\n");
}

// The menu takes DOWN and then waits for a key the script does not have: the boot stops as a
// run does when its keys run out, after the events so far.
TEST_F(CompleteDosBoot, KeysRunningOutEndWithStatus3) {
    const boot_test::Boot boot = Pcsim("boot " + pc_ + " --keys DOWN");
    EXPECT_EQ(boot.status, 3);
    EXPECT_TRUE(boot.out.starts_with("boot 1: MS-DOS 6.22 from C:\n"
                                     "run C:\\ZWEIWELT.EXE ZWEIWELT: the keys ran out\n"))
        << boot.out;
}

// The rescue floppy in A: (bootable with the MS-DOS of C:) starts from its own start files;
// their last line runs its repair program in A:\SYSTEME.
TEST(Boot, RescueFloppyInAStartsItsOwnAutoexec) {
    sim::Pc pc;
    ASSERT_TRUE(sim::MakeProfile("complete-dos", pc));
    pc.PutDisketteIn("RESCUE");
    std::string ran;
    const pcsim::ProgramRunner runner = [&](sim::Pc&, const std::string& cwd, const std::string& path,
                                            const std::string&, const std::string&,
                                            pcsim::KeyScript&) {
        ran += path + " in " + cwd + ";";
        return pcsim::ProgramRun{};
    };
    const pcsim::BootReport report = pcsim::BootPc(pc, {}, runner);
    EXPECT_EQ(report.kind, pcsim::BootReport::Kind::Up);
    EXPECT_EQ(ran, "A:\\SYSTEME\\REPARIER.EXE in A:\\SYSTEME;");
    EXPECT_EQ(report.events, (std::vector<std::string>{
                                 "boot 1: MS-DOS 6.22 from A:",
                                 "run A:\\SYSTEME\\REPARIER.EXE: exit 0",
                                 "up: MS-DOS 6.22",
                             }));
}

// Lines typed at the prompt, and a restart among them: the rest wait for the next prompt.
TEST(Boot, TypedLinesGoOnAfterARestart) {
    sim::Pc pc;
    ASSERT_TRUE(sim::MakeProfile("complete-w95", pc));
    pc.HostWriteFile("C:\\AUTOEXEC.BAT", "@ECHO OFF\r\n");  // no switcher at the start
    unsigned runs = 0;
    const pcsim::ProgramRunner runner = [&](sim::Pc&, const std::string&, const std::string&,
                                            const std::string&, const std::string&,
                                            pcsim::KeyScript&) {
        pcsim::ProgramRun run;
        if (++runs == 1) run.kind = pcsim::ProgramRun::Kind::Restarted;
        return run;
    };
    pcsim::BootRequest request;
    request.typed = {"CD \\SYSTEME", "C:\\ZWEIWELT", "VER"};
    const pcsim::BootReport report = pcsim::BootPc(pc, request, runner);
    EXPECT_EQ(report.kind, pcsim::BootReport::Kind::Up);
    EXPECT_EQ(report.events, (std::vector<std::string>{
                                 "boot 1: Windows 95 from C:",
                                 "up: Windows 95",
                                 "C:\\>CD \\SYSTEME",
                                 "C:\\SYSTEME>C:\\ZWEIWELT",
                                 "run C:\\ZWEIWELT.EXE: restart",
                                 "boot 2: Windows 95 from C:",
                                 "up: Windows 95",
                                 "C:\\>VER",
                             }));
}

// --- the interpreter ---------------------------------------------------------------------

struct Shell {
    sim::Pc pc;
    std::vector<std::string> log;
    std::vector<std::string> runs;     // "cwd|path|tail" of each program started
    uint8_t exitStatus = 0;            // what every program started ends with
    unsigned keys = 0;                 // keys left for PAUSE
    pcsim::Interpreter shell{pc,
                             [this](const std::string& cwd, const std::string& path,
                                    const std::string& tail) {
                                 runs.push_back(cwd + "|" + path + "|" + tail);
                                 return pcsim::CommandEnd{pcsim::CommandEnd::Kind::Done, exitStatus};
                             },
                             [this] { return keys > 0 && keys-- > 0; }, log};

    Shell() {
        pc.AddDrive('C', sim::kProfileDriveC, 100'000'000);
        pc.AddDrive('D', sim::kProfileDriveC, 100'000'000);
        pc.HostWriteFile("C:\\ZWEIWELT.EXE", "MZ");
        pc.HostWriteFile("C:\\SYSTEME\\ZWEIWELT.EXE", "MZ");
        pc.HostWriteFile("C:\\DOS\\KEYB.COM", "x");
        pc.HostWriteFile("C:\\DOS\\SMARTDRV.EXE", "x");
        pc.HostMkdir("D:\\DATEN");
        shell.Start('C');
    }
    pcsim::CommandEnd Batch(const std::string& text) {
        pc.HostWriteFile("C:\\T.BAT", text);
        return shell.RunBatch("C:\\T.BAT");
    }
};

TEST(Interpreter, CommandsOfTheStartFilesAndBatchFiles) {
    struct Case {
        const char* what;
        const char* batch;
        uint8_t exitStatus;
        std::vector<std::string> runs;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {"@, ECHO, REM, CLS and the no-ops run nothing", 
         "@ECHO OFF\r\nREM ZWEIWELT\r\nCLS\r\nECHO HALLO\r\nVER\r\nVERIFY ON\r\nPROMPT $P$G\r\n"
         "KEYB GR\r\nSET TEMP=C:\\DOS\r\n", 0, {}, {"echo: HALLO"}},
        {"a program by name, with its tail, from the current directory", "ZWEIWELT ZWEIWELT\r\n",
         0, {"C:\\|C:\\ZWEIWELT.EXE| ZWEIWELT"}, {}},
        {"PATH finds it elsewhere; LH loads it as well", "PATH C:\\DOS;C:\\SYSTEME\r\nCD DOS\r\nLH ZWEIWELT D D\r\n",
         0, {"C:\\DOS|C:\\SYSTEME\\ZWEIWELT.EXE| D D"}, {}},
        {"CD, CD\\ and a drive change", "CD \\SYSTEME\r\nZWEIWELT\r\nCD\\\r\nD:\r\nCD DATEN\r\nC:\\ZWEIWELT\r\n",
         0, {"C:\\SYSTEME|C:\\SYSTEME\\ZWEIWELT.EXE|", "D:\\DATEN|C:\\ZWEIWELT.EXE|"}, {}},
        {"another program is a note", "C:\\DOS\\KEYB GR\r\n", 0, {},
         {"note: not simulated: C:\\DOS\\KEYB.COM GR"}},
        {"an unknown one is a bad command", "FORMAT C:\r\n", 0, {},
         {"note: Bad command or file name: FORMAT"}},
        {"IF EXIST and IF NOT EXIST", "IF EXIST C:\\ZWEIWELT.EXE ZWEIWELT A\r\n"
         "IF NOT EXIST C:\\ZWEIWELT.EXE ZWEIWELT B\r\nIF NOT EXIST C:\\NIX ZWEIWELT C\r\n",
         0, {"C:\\|C:\\ZWEIWELT.EXE| A", "C:\\|C:\\ZWEIWELT.EXE| C"}, {}},
        // ERRORLEVEL n holds for n or more: the installer's stop at 106 also takes 107.
        {"IF ERRORLEVEL n means n or more", "ZWEIWELT\r\nIF ERRORLEVEL 106 GOTO ENDE\r\n"
         "ZWEIWELT NOCH\r\n:ENDE\r\nIF ERRORLEVEL 108 ZWEIWELT ZU\r\n"
         "IF NOT ERRORLEVEL 108 ZWEIWELT UNTER\r\n",
         107, {"C:\\|C:\\ZWEIWELT.EXE|", "C:\\|C:\\ZWEIWELT.EXE| UNTER"}, {}},
        {"a GOTO to a missing label ends the batch file", "GOTO WEG\r\nZWEIWELT\r\n", 0, {},
         {"note: Label not found (WEG in C:\\T.BAT)"}},
        {"a batch file named without CALL is chained to", "CHAIN\r\nZWEIWELT DANACH\r\n", 0,
         {"C:\\|C:\\ZWEIWELT.EXE| IN"}, {}},
        {"CALL comes back", "CALL CHAIN X\r\nZWEIWELT DANACH\r\n", 0,
         {"C:\\|C:\\ZWEIWELT.EXE| IN", "C:\\|C:\\ZWEIWELT.EXE| DANACH"}, {}},
        {"SMARTDRV loads the cache", "LH C:\\DOS\\SMARTDRV.EXE /X\r\n", 0, {},
         {"note: SMARTDRV loaded: C:\\DOS\\SMARTDRV.EXE /X"}},
    };
    for (const Case& c : cases) {
        Shell s;
        s.exitStatus = c.exitStatus;
        s.pc.HostWriteFile("C:\\CHAIN.BAT", "@ZWEIWELT IN\r\n");
        const pcsim::CommandEnd end = s.Batch(c.batch);
        EXPECT_EQ(end.kind, pcsim::CommandEnd::Kind::Done) << c.what;
        EXPECT_EQ(s.runs, c.runs) << c.what;
        EXPECT_EQ(s.log, c.log) << c.what;
    }
}

TEST(Interpreter, SmartdrvStaysAndPauseTakesAKey) {
    Shell s;
    s.Batch("C:\\DOS\\SMARTDRV\r\n");
    EXPECT_EQ(s.pc.settings().smartdrv, sim::Smartdrv::Multiplex);
    s.keys = 1;
    EXPECT_EQ(s.Batch("PAUSE\r\n").kind, pcsim::CommandEnd::Kind::Done);
    EXPECT_EQ(s.Batch("PAUSE\r\n").kind, pcsim::CommandEnd::Kind::Stopped);
}

// COMMAND.COM reads a running batch file again before each line, at the byte offset it has
// reached: a program that puts a line in front (as the switcher's guard puts its call line)
// shifts the rest, and the line before the offset comes once more.
TEST(Interpreter, ReadsTheBatchFileAgainBeforeEachLine) {
    Shell s;
    s.pc.HostWriteFile("C:\\T.BAT", "@ECHO OFF\r\nZWEIWELT ZWEIWELT\r\nECHO ENDE\r\n");
    pcsim::Interpreter shell{s.pc,
                             [&](const std::string&, const std::string&, const std::string&) {
                                 s.runs.push_back("run");
                                 if (s.runs.size() == 1)
                                     s.pc.HostWriteFile("C:\\T.BAT", "ZWEIWELT ZWEIWELT\r\n" +
                                                                        *s.pc.HostReadFile("C:\\T.BAT"));
                                 return pcsim::CommandEnd{};
                             },
                             [] { return false; }, s.log};
    shell.Start('C');
    EXPECT_EQ(shell.RunBatch("C:\\T.BAT").kind, pcsim::CommandEnd::Kind::Done);
    EXPECT_EQ(s.runs.size(), 2u);
    EXPECT_EQ(s.log, std::vector<std::string>{"echo: ENDE"});
}

// The environment is COMMAND.COM's, 256 bytes by default from MS-DOS 5.0 on (Microsoft KB
// Q68567 and Q33449; SHELL=... /E:n in CONFIG.SYS gives 160 to 32768 bytes, rounded up to a
// paragraph). It holds each "NAME=value" with a 0 after it and one more 0 at its end; after the
// boot "PATH=" and "COMSPEC=C:\COMMAND.COM". SET first deletes the old entry and then stores
// the new one byte by byte until no room is left, then says "Out of environment space": the
// value is cut where the space ends. Before, the environment grew without end: ":L / SET
// A=%A%%A%x / GOTO L" doubled A at every turn until memory ran out.
TEST(Interpreter, TheEnvironmentHasCommandComsSize) {
    Shell s;
    EXPECT_EQ(s.Batch("SET A=" + std::string(300, 'x') + "\r\n").kind, pcsim::CommandEnd::Kind::Done);
    EXPECT_EQ(s.log, std::vector<std::string>{"note: Out of environment space"});
    // 256 - "PATH=" 6 - "COMSPEC=C:\COMMAND.COM" 23 - the last 0 leaves 226 for "A=" and a 0.
    EXPECT_EQ(s.shell.Variable("A"), std::string(223, 'x'));
    s.log.clear();
    EXPECT_EQ(s.Batch("SET A=\r\nSET B=kurz\r\n").kind, pcsim::CommandEnd::Kind::Done);
    EXPECT_TRUE(s.log.empty());
    EXPECT_EQ(s.shell.Variable("B"), "kurz");
    EXPECT_FALSE(s.shell.Variable("A"));
    // A larger one from CONFIG.SYS's SHELL= line.
    s.shell.Start('C', 1000);
    s.Batch("SET A=" + std::string(300, 'x') + "\r\n");
    EXPECT_EQ(s.shell.Variable("A"), std::string(300, 'x'));
}

// A loop that makes a variable ever longer keeps it within the environment, and the loop
// itself ends as a hang once the interpreter has worked past its limit.
TEST(Interpreter, AGrowingLoopStaysInTheEnvironmentAndEndsAsAHang) {
    Shell s;
    s.shell.SetLimit(std::chrono::milliseconds(300));
    const pcsim::CommandEnd end = s.Batch(":L\r\nSET A=%A%x\r\nGOTO L\r\n");
    EXPECT_EQ(end.kind, pcsim::CommandEnd::Kind::Hung);
    ASSERT_TRUE(s.shell.Variable("A"));
    EXPECT_EQ(s.shell.Variable("A")->size(), 223u);
}

// Batch files that start each other without CALL run for ever on MS-DOS, where each one
// named replaces the one naming it; here the boot's limit ends them as a hang.
TEST(Interpreter, BatchFilesChainingForEverEndAsAHang) {
    Shell s;
    s.shell.SetLimit(std::chrono::milliseconds(300));
    s.pc.HostWriteFile("C:\\X.BAT", "Y\r\n");
    s.pc.HostWriteFile("C:\\Y.BAT", "X\r\n");
    EXPECT_EQ(s.Batch("X\r\n").kind, pcsim::CommandEnd::Kind::Hung);
}

// A batch file of 200 000 lines: it is read again only when a program ran, the one thing here
// that can change it (see the test above). Before, each line read the whole file again, and
// this took over 120 s.
TEST(Interpreter, ALongBatchFileIsReadOnce) {
    Shell s;
    std::string text;
    for (int i = 0; i < 200'000; ++i) text += "REM Zeile " + std::to_string(i) + "\r\n";
    text += "ZWEIWELT ENDE\r\n";
    EXPECT_EQ(s.Batch(text).kind, pcsim::CommandEnd::Kind::Done);
    EXPECT_EQ(s.runs, std::vector<std::string>{"C:\\|C:\\ZWEIWELT.EXE| ENDE"});
}

}  // namespace
