// The rescue-floppy test on the simulated PC: each kind of diskette in both modes, the
// outcome box it shows, the keys in the box, and the directory put back on every way out.
#include <gtest/gtest.h>

#include <string>

#include "common/rescue_floppy_test.h"
#include "common/screen/console.h"
#include "common/start_guards.h"
#include "platform/sim/pc.h"
#include "platform/sim/run.h"
#include "tests/screen_probe.h"

namespace {

using namespace zw;

enum class Floppy { Missing, Empty, Rescue, WriteProtected, Used, RescueWithTx1, RescueFull };

sim::Pc PcWith(Floppy floppy) {
    sim::Pc pc;
    pc.HostMkdir("C:\\SYSTEME");
    if (floppy == Floppy::Missing) return pc;
    pc.settings().diskette =
        floppy == Floppy::WriteProtected ? sim::Diskette::WriteProtected : sim::Diskette::Present;
    if (floppy != Floppy::Empty && floppy != Floppy::Used) pc.HostMkdir("A:\\SYSTEME");
    if (floppy == Floppy::RescueWithTx1) pc.HostMkdir("A:\\TX1");
    if (floppy == Floppy::Used) pc.SetFreeBytes('A', 1200 * 1000);
    if (floppy == Floppy::RescueFull) pc.SetFreeBytes('A', 0);
    return pc;
}

struct Result {
    uint8_t state;
    std::string box, amount, cwd;
};

Result RunTest(sim::Pc& pc, uint8_t mode, std::vector<uint8_t> keys,
               std::vector<sim::DisketteSwap> swaps = {}) {
    uint8_t state = mode;
    std::string cwd;
    sim::RunOptions options;
    options.cwd = "C:\\SYSTEME";
    options.keys = std::move(keys);
    options.swaps = std::move(swaps);
    const sim::Outcome out = sim::RunProgram(pc, [&](Machine& m) {
        Console con(m);
        TestRescueFloppy(m, con, state);
        char below[64];
        (void)m.GetCurrentDirectory(0, below);
        cwd = std::string(1, static_cast<char>('A' + m.GetCurrentDrive())) + ":\\" + below;
        m.Exit(0);
    }, options);
    EXPECT_EQ(out.kind, sim::Outcome::Kind::Exited);
    return {state, probe::Text(pc, 10, 11, 61), probe::Text(pc, 10, 12, 61), cwd};
}

TEST(RescueFloppyTest, OutcomesInBothModes) {
    struct Case {
        const char* what;
        Floppy floppy;
        uint8_t mode;
        const char* box;  // row 2 of the box; nullptr: passed without one
    };
    const Case cases[] = {
        {"new: empty diskette", Floppy::Empty, kNewFloppyMode, nullptr},
        {"new: missing", Floppy::Missing, kNewFloppyMode,
         "           IM LAUFWERK A LIEGT NOCH KEINE DISKETTE.          "},
        {"new: write-protected", Floppy::WriteProtected, kNewFloppyMode,
         " DIE DISKETTE IM LAUFWERK A: KANN NICHT BESCHRIEBEN WERDEN.? "},
        {"new: not empty", Floppy::Used, kNewFloppyMode,
         "         DIE DISKETTE IM LAUFWERK A: IST NICHT LEER.         "},
        {"rescue: the rescue floppy", Floppy::Rescue, kRescueFloppyMode, nullptr},
        {"rescue: missing", Floppy::Missing, kRescueFloppyMode,
         " IM LAUFWERK A LIEGT NICHT DIE NOTSTARTDISKETTE FÜR ZWEIWELT "},
        {"rescue: empty formatted, no A:\\SYSTEME", Floppy::Empty, kRescueFloppyMode,
         " IM LAUFWERK A LIEGT NICHT DIE NOTSTARTDISKETTE FÜR ZWEIWELT "},
        {"rescue: write-protected", Floppy::WriteProtected, kRescueFloppyMode,
         " DIE DISKETTE IM LAUFWERK A: KANN NICHT BESCHRIEBEN WERDEN.? "},
    };
    for (const Case& c : cases) {
        sim::Pc pc = PcWith(c.floppy);
        const Result r = RunTest(pc, c.mode, {'x', 0, 72, 27});  // other keys do nothing
        EXPECT_EQ(r.state, c.box ? 100 : 0) << c.what;
        EXPECT_EQ(r.cwd, "C:\\SYSTEME") << c.what;
        if (c.box) {
            EXPECT_EQ(r.box, c.box) << c.what;
            EXPECT_EQ(probe::Attr(pc, 10, 11), 0x1E) << c.what;
            EXPECT_EQ(probe::Attr(pc, 10, 14), 0x9F) << c.what;  // the blinking rule
        }
        EXPECT_FALSE(pc.HostAttributes("A:\\TX1").has_value()) << c.what;
        EXPECT_EQ(pc.KeysLeft(), c.box ? 0u : 4u) << c.what;
    }
}

// A full rescue floppy cannot be written either, but its last line says so instead of asking
// for the write protection to be closed.
TEST(RescueFloppyTest, FullIsToldApartFromWriteProtected) {
    for (const Floppy floppy : {Floppy::WriteProtected, Floppy::RescueFull}) {
        sim::Pc pc = PcWith(floppy);
        const Result r = RunTest(pc, kRescueFloppyMode, {27});
        EXPECT_EQ(r.box, " DIE DISKETTE IM LAUFWERK A: KANN NICHT BESCHRIEBEN WERDEN.? ");
        EXPECT_EQ(probe::Text(pc, 10, 13, 61), floppy == Floppy::RescueFull
                                                  ? " Die Diskette ist voll, Platz schaffen und Leertaste drücken."
                                                  : "  Bitte den Schreibschutz schliessen und Leertaste drücken.. ");
    }
}

TEST(RescueFloppyTest, AmountOnANonEmptyDisketteIsRightAligned) {
    sim::Pc pc = PcWith(Floppy::Used);
    const Result r = RunTest(pc, kNewFloppyMode, {27});
    EXPECT_EQ(r.amount, "  Auf dieser Diskette sind schon  257 KB Daten gespeichert.! ");
    EXPECT_EQ(probe::Attr(pc, 12, 12), 0x1B);
}

// An empty A:\TX1 left over fails the first try; the test removes it, so Space passes.
TEST(RescueFloppyTest, LeftOverScratchDirectoryFailsOnceThenSpacePasses) {
    sim::Pc pc = PcWith(Floppy::RescueWithTx1);
    const Result r = RunTest(pc, kRescueFloppyMode, {' '});
    EXPECT_EQ(pc.KeysLeft(), 0u) << "the first try waits in its box";
    EXPECT_EQ(r.state, 0);
    EXPECT_EQ(r.cwd, "C:\\SYSTEME");
    EXPECT_FALSE(pc.HostAttributes("A:\\TX1").has_value());
}

// The diskette put in while the box waits: Space tests again, in the mode of the call.
TEST(RescueFloppyTest, SpaceTestsAgainAfterTheDisketteIsIn) {
    sim::Pc pc = PcWith(Floppy::Missing);
    const Result r = RunTest(pc, kNewFloppyMode, {' '}, {{0, true, "EMPTY"}});
    EXPECT_EQ(r.state, 0);
}

TEST(RescueFloppyTest, InstallersLoopGoesOnlyOnWithTheRescueFloppy) {
    sim::Pc pc = PcWith(Floppy::Missing);
    // ESC in the box, the abort screen takes only Space, then the test again: still no floppy.
    sim::RunOptions options;
    options.cwd = "C:\\SYSTEME";
    options.keys = {27, 27, ' ', 27};
    const sim::Outcome out = sim::RunProgram(pc, [](Machine& m) {
        Console con(m);
        RequireRescueFloppy(m, con);
        m.Exit(0);
    }, options);
    EXPECT_EQ(out.kind, sim::Outcome::Kind::KeysRanOut);
    EXPECT_TRUE(probe::StartsWith(pc, 4, 8, "      >>> ABBRUCH ODER FEHLER BEIM ERGÄNZEN DER NOTSTARTDIKETTE <<<"));
    EXPECT_TRUE(probe::StartsWith(pc, 20, 20, " DISKETTE EINLEGEN UND LEERTASTE DRÜCKEN "));
}

TEST(StartGuards, ParametersAndStartDirectory) {
    struct Case {
        const char* what;
        InstallProgram program;  // ignored for the directory check
        bool directoryCheck;
        const char* tail;
        const char* cwd;
        bool passes;
    };
    const Case cases[] = {
        {"installer with three", InstallProgram::kInstaller, false, " D D D", "C:\\SYSTEME", true},
        {"first run with three", InstallProgram::kFirstRun, false, " D D D", "C:\\SYSTEME", false},
        {"first run with two", InstallProgram::kFirstRun, false, " D D", "C:\\SYSTEME", true},
        {"installer with one", InstallProgram::kInstaller, false, " D", "C:\\SYSTEME", false},
        {"from C:\\SYSTEME", InstallProgram::kInstaller, true, "", "C:\\SYSTEME", true},
        {"from a sub-directory", InstallProgram::kInstaller, true, "", "C:\\SYSTEME\\ALT", false},
        {"from another drive", InstallProgram::kInstaller, true, "", "A:\\SYSTEME", false},
    };
    for (const Case& c : cases) {
        sim::Pc pc = PcWith(Floppy::Rescue);
        pc.HostMkdir("C:\\SYSTEME\\ALT");
        sim::RunOptions options;
        options.cwd = c.cwd;
        options.tail = c.tail;
        options.keys = {' ', 27};
        const sim::Outcome out = sim::RunProgram(pc, [&](Machine& m) {
            Console con(m);
            if (c.directoryCheck) CheckStartDirectory(m, con, "ENDE"_t);
            else CheckInstallStart(m, con, c.program, "ENDE"_t);
            m.Exit(0);
        }, options);
        EXPECT_EQ(out.status, c.passes ? 0 : 101) << c.what;
        EXPECT_EQ(pc.KeysLeft(), c.passes ? 2u : 0u) << c.what;
    }
}

// The directory on row 9 is cut before the frame, with "..".
TEST(StartGuards, LongStartDirectoryIsCutBeforeTheFrame) {
    sim::Pc pc;
    const std::string deep = "C:\\VERZEICH\\UNTER1\\UNTER2\\UNTER3\\UNTER4\\UNTER5\\UNTER6";
    pc.HostMkdir(deep);
    sim::RunOptions options;
    options.cwd = deep;
    options.keys = {};
    (void)sim::RunProgram(pc, [](Machine& m) {
        Console con(m);
        CheckStartDirectory(m, con, "ENDE"_t);
    }, options);
    EXPECT_EQ(probe::Text(pc, 4, 9, 74),
              "    Aktuelles Verzeichnis = C:\\VERZEICH\\UNTER1\\UNTER2\\UNTER3\\UNTER4\\UNT..\xE2\x95\x91");
}

}  // namespace
