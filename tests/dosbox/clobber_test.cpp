// The DOS build on a PC whose BIOS, multiplex handlers and MS-DOS change every register a
// call does not return (ZWCLOBBR.COM resident): each run must end, show and leave on the
// disk exactly what the same run leaves without it. DOSBox itself never changes them, so
// only this shows a wrapper that expects a register to survive a call.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/dosbox/engine_fixture.h"
#include "tools/pcsim/dosbox_session.h"

namespace {

using namespace dosbox_test;
using pcsim::dosbox::Result;

std::string Listing(const sim::Pc& pc) {
    std::ostringstream out;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        if (pc.HasDrive(letter)) ListTree(pc, std::string{letter} + ":\\", true, out);
    const auto sector = pc.ReadBootSector();
    out << "boot sector " << std::hash<std::string>{}(std::string(sector.begin(), sector.end()));
    return out.str();
}

struct RunLeft {
    Result result;
    std::string disk;
};

RunLeft RunOnce(const char* profile, void (*prepare)(sim::Pc&), pcsim::dosbox::Job job) {
    sim::Pc pc;
    EXPECT_TRUE(sim::MakeProfile(profile, pc));
    if (prepare) prepare(pc);
    RunLeft run{pcsim::dosbox::RunInDosbox(pc, job), ""};
    run.disk = Listing(pc);
    return run;
}

// Without the filter the probe finds SI as it left it before int 21h/19h; with it, not.
TEST(ClobberedRegisters, TheFilterChangesWhatACallDoesNotReturn) {
    ASSERT_TRUE(DosboxInstalled());
    WorkFolder work;
    const fs::path probe = work.path() / "SIPROBE.COM";
    // mov si,1234h; mov ah,19h; int 21h; cmp si,1234h; jne +5; mov ax,4C00h; int 21h;
    // mov ax,4C01h; int 21h
    std::ofstream(probe, std::ios::binary)
        << std::string("\xBE\x34\x12\xB4\x19\xCD\x21\x81\xFE\x34\x12\x75\x05\xB8\x00\x4C"
                       "\xCD\x21\xB8\x01\x4C\xCD\x21", 23);
    pcsim::dosbox::Job job;
    job.program = probe;
    for (const bool clobber : {false, true}) {
        job.clobberRegisters = clobber;
        sim::Pc pc;
        const Result result = pcsim::dosbox::RunInDosbox(pc, job);
        ASSERT_EQ(result.kind, Result::Kind::Exited) << result.message;
        EXPECT_EQ(int{result.status}, clobber ? 1 : 0) << "clobbered: " << clobber;
    }
}

struct ClobberCase {
    const char* name;
    const char* program;
    const char* tail;
    const char* profile;
    void (*prepare)(sim::Pc&);
    const char* cwd;
    const char* keys;
};

void BlankBootSector(sim::Pc& pc) { pc.WriteBootSector({}); }
void PutRescueIn(sim::Pc& pc) { pc.PutDisketteIn("RESCUE"); }
void PutEmptyIn(sim::Pc& pc) { pc.PutDisketteIn("EMPTY"); }

const ClobberCase kCases[] = {
    {"NotInstalledEsc", "ZWEIWELT.EXE", " ZWEIWELT", "plain", nullptr, "C:\\", "ESC"},
    {"CompleteDos", "ZWEIWELT.EXE", " ZWEIWELT", "complete-dos", nullptr, "C:\\", "ENTER"},
    {"CompleteW95", "ZWEIWELT.EXE", " ZWEIWELT", "complete-w95", nullptr, "C:\\", "ENTER"},
    {"PreparedC", "ZWEIWELT.EXE", " ZWEIWELT", "prepared-c", nullptr, "C:\\", ""},
    {"StartDirectoryEsc", "ZWEIWELT.EXE", " ZWEIWELT", "complete-dos", nullptr, "C:\\DOS",
     "ESC"},
    {"UnrecognisedBootSectorEsc", "ZWEIWELT.EXE", " ZWEIWELT", "complete-dos",
     BlankBootSector, "C:\\", "ESC"},
    {"Restart", "RESTART.EXE", " ENDE", "plain", nullptr, "C:\\", ""},
    // The installer: the drive question after the system test, a failed test to its end,
    // and the sequence with the rescue floppy to the final screen's removal box.
    {"InstallerDriveQuestion", "EINBAUEN.EXE", " D D", "floppy-made", nullptr, "C:\\SYSTEME", ""},
    {"InstallerSummaryEsc", "EINBAUEN.EXE", " D D", "floppy-made", BlankBootSector, "C:\\SYSTEME",
     "SPACE ESC"},
    {"InstallerFinalScreen", "EINBAUEN.EXE", " D D", "floppy-made", PutRescueIn, "C:\\SYSTEME",
     "C J ENTER ENTER"},
    // The rescue floppy builder on a new diskette: SYS through the command interpreter's
    // EXEC, the floppy's files, up to the final screen's removal box.
    {"FirstRunMakesTheFloppy", "ERSTLAUF.EXE", " D D", "staged", PutEmptyIn, "C:\\SYSTEME",
     "ENTER ENTER"},
};

void PrintTo(const ClobberCase& c, std::ostream* os) { *os << c.name; }

class ClobberedRun : public testing::TestWithParam<ClobberCase> {};

TEST_P(ClobberedRun, EndsAsWithoutTheFilter) {
    ASSERT_TRUE(DosboxInstalled());
    const ClobberCase& c = GetParam();
    pcsim::dosbox::Job job = DosJob(c.program, c.tail, c.cwd, c.keys);

    const RunLeft plain = RunOnce(c.profile, c.prepare, job);
    job.clobberRegisters = true;
    const RunLeft clobbered = RunOnce(c.profile, c.prepare, job);

    ASSERT_NE(plain.result.kind, Result::Kind::Failed) << plain.result.message;
    EXPECT_EQ(clobbered.result.kind, plain.result.kind) << clobbered.result.message;
    EXPECT_EQ(int{clobbered.result.status}, int{plain.result.status});
    EXPECT_EQ(clobbered.result.keysLeft, plain.result.keysLeft);
    EXPECT_TRUE(clobbered.result.screen == plain.result.screen) << "the screens differ";
    EXPECT_EQ(clobbered.disk, plain.disk);
}

INSTANTIATE_TEST_SUITE_P(Programs, ClobberedRun, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ClobberCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
