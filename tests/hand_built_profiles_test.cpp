// The hand-built profiles against what the programs really leave. floppy-made: staged, ERSTLAUF
// run to its restart with a new diskette. prepared-c and prepared-d: floppy-made, EINBAUEN run
// to its restart for C: or D: with the rescue floppy in A:, then one boot (the switcher's
// prepared screen, the space bar). Every file of every drive and of the floppy, with its
// attributes, and the partition boot sector are compared.
#include <gtest/gtest.h>

#include <string>

#include "floppy/erstlauf.h"
#include "installer/einbauen.h"
#include "platform/sim/pc.h"
#include "simulation/profiles/profiles.h"
#include "platform/sim/run.h"
#include "tests/kit/changed_exactly.h"
#include "simulation/boot/program_table.h"
#include "simulation/boot/system_boot.h"

namespace {

using Kind = sim::Outcome::Kind;

sim::RunOptions Options(const std::string& keys, const std::string& tail, const std::string& cwd) {
    sim::RunOptions options;
    options.cwd = cwd;
    options.tail = tail;
    EXPECT_TRUE(sim::ParseKeys(keys, options.keys, &options.swaps)) << keys;
    return options;
}

// Each program of the start files runs as itself, with the keys given to the whole boot.
pcsim::ProgramRun RunAsItself(sim::Pc& pc, const std::string& cwd, const std::string&, const std::string& program,
                              const std::string& tail, pcsim::KeyScript& script) {
    pcsim::ProgramRun run;
    const pcsim::Program* known = pcsim::FindProgram(program);
    if (!known || !known->entry) return run;
    sim::RunOptions options;
    options.cwd = cwd;
    options.tail = tail;
    options.keys.assign(script.keys.begin(), script.keys.end());
    options.swaps = script.swaps;
    const sim::Outcome out = sim::RunProgram(pc, known->entry, options);
    script.Take(script.keys.size() - pc.KeysLeft(), script.swaps.size() - pc.DisketteSwapsLeft());
    run.status = out.status;
    run.kind = out.kind == Kind::Exited      ? pcsim::ProgramRun::Kind::Exited
               : out.kind == Kind::Restarted ? pcsim::ProgramRun::Kind::Restarted
                                             : pcsim::ProgramRun::Kind::KeysRanOut;
    return run;
}

// floppy-made through the installer for drive and one boot, the rescue floppy back in A:.
sim::Pc Installed(char drive, std::string& events) {
    sim::Pc pc;
    sim::MakeProfile("floppy-made", pc);
    pc.PutDisketteIn("RESCUE");
    const std::string keys = std::string(1, drive) + " J ENTER ENTER DISK-OUT ENTER";
    EXPECT_EQ(sim::RunProgram(pc, zw::RunEinbauen, Options(keys, " D D", "C:\\SYSTEME")).kind, Kind::Restarted);

    pcsim::BootRequest boot;
    std::vector<uint8_t> space;
    EXPECT_TRUE(sim::ParseKeys("SPACE", space));
    boot.script.keys.assign(space.begin(), space.end());
    boot.boots = 1;
    const pcsim::BootReport report = pcsim::BootPc(pc, boot, RunAsItself);
    for (const std::string& event : report.events) events += event + "\n";
    EXPECT_EQ(report.kind, pcsim::BootReport::Kind::Up) << events;
    EXPECT_NE(events.find("run C:\\ZWEIWELT.EXE ZWEIWELT: exit 100\n"), std::string::npos) << events;
    pc.PutDisketteIn("RESCUE");
    return pc;
}

sim::Pc Profile(const char* name, const char* diskette) {
    sim::Pc pc;
    sim::MakeProfile(name, pc);
    pc.PutDisketteIn(diskette);
    return pc;
}

// The staging's help text and the floppy's DBLSPACE.BIN, which SYS takes along, were the
// profiles' faults; none remains.
TEST(HandBuiltProfiles, FloppyMadeIsStagedAfterTheFloppyBuilder) {
    sim::Pc pc;
    sim::MakeProfile("staged", pc);
    const sim::RunOptions options = Options("DISK-IN:EMPTY ENTER DISK-OUT ENTER", " D D", "C:\\SYSTEME");
    ASSERT_EQ(sim::RunProgram(pc, zw::RunErstlauf, options).kind, Kind::Restarted);
    pc.PutDisketteIn("DISK1");  // the new diskette's shelf name
    EXPECT_TRUE(kit::ChangedExactly(kit::TakeSnapshot(Profile("floppy-made", "RESCUE")), kit::TakeSnapshot(pc)));
}

// No difference remains: the boot after the installer (the switcher's prepared screen, then
// MS-DOS from the patched start files) writes nothing, and whatever the profiles had on their
// own (the guard and DOSSHELL.BAT texts, the markers' text, the SHELL and KEYB lines patched
// past their first path, PROTOCOL.INI left read-only, C:\SYSTEME staged apart from floppy-made,
// the floppy without DBLSPACE.BIN) was the profiles' fault and is mended there. The backup
// and start-file tests look at the same files stage by stage.
TEST(HandBuiltProfiles, PreparedIsFloppyMadeAfterTheInstallerAndOneBoot) {
    for (const char drive : {'C', 'D'}) {
        SCOPED_TRACE(std::string(1, drive));
        std::string events;
        const kit::DiskSnapshot ours = kit::TakeSnapshot(Installed(drive, events));
        EXPECT_GT(ours.entries.size(), 1000u);
        // From the profile's disk to the installer's one.
        const sim::Pc profile = Profile(drive == 'D' ? "prepared-d" : "prepared-c", "RESCUE");
        EXPECT_TRUE(kit::ChangedExactly(kit::TakeSnapshot(profile), ours)) << events;
    }
}

}  // namespace
