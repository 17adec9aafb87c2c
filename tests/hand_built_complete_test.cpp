// The hand-built complete profiles against what the switcher's completion really leaves:
// prepared-c, Windows 95 set up without a SCANDISK.LOG (the profile has reserve markers in
// its place), the four counted starts, the fifth with the backups, the switch to MS-DOS and
// the save to the rescue floppy; that against complete-dos, and after a switch to Windows 95
// and its first start against complete-w95. Every file of C:, D: and the rescue floppy with
// its attributes, and the boot sector.
#include <gtest/gtest.h>

#include <string>

#include "simulation/profiles/profiles.h"
#include "tests/completion_lifecycle.h"
#include "tests/kit/changed_exactly.h"

namespace {

using CK = kit::DiskChange::Kind;
using lifecycle::kRun;

kit::DiskSnapshot Profile(const char* name) {
    sim::Pc pc;
    sim::MakeProfile(name, pc);
    pc.PutDisketteIn("RESCUE");
    return kit::TakeSnapshot(pc);
}

// The one difference that remains is the set-up's: the simulated one keeps the switcher's
// call line below its PATH line, so the guard puts a second one on top; the profile stands
// for a set-up that kept none, the guard's line then being the only one. The three copies
// of Windows 95's AUTOEXEC.BAT (live or parked, the backup, the floppy's) differ by exactly
// that kept line.
void ExpectSameButTheKeptCallLine(const kit::DiskSnapshot& profile, const kit::DiskSnapshot& ours,
                                  const std::vector<std::string>& autoexecs) {
    std::vector<kit::DiskChange> expected;
    for (const std::string& path : autoexecs) {
        SCOPED_TRACE(path);
        expected.push_back({CK::Contents, path});
        std::string kept = ours.entries.at(path).bytes;
        const std::string line = "ZWEIWELT ZWEIWELT\r\n";
        const size_t at = kept.find(line, line.size());
        ASSERT_NE(at, std::string::npos) << kept;
        kept.erase(at, line.size());
        EXPECT_EQ(kept, profile.entries.at(path).bytes);
    }
    EXPECT_TRUE(kit::ChangedExactly(profile, ours, expected));
}

TEST(HandBuiltProfiles, CompleteIsPreparedAfterTheSetUpAndTheCompletion) {
    const lifecycle::Sequence s(PCSIM_PATH, "sim");
    ASSERT_EQ(s.Pcsim("new " + s.pc() + " --profile prepared-c").status, 0);
    ASSERT_EQ(s.Pcsim("win95-setup " + s.pc() + " --no-scandisk-log").status, 0);
    for (int start = 1; start <= 4; ++start) s.Boot("SPACE", lifecycle::W95Boot(kRun + "exit 100\n"));
    s.Boot("ENTER SPACE ENTER ENTER", lifecycle::W95Boot(kRun + "exit 0\n" + kRun + "exit 0\n"));
    const std::string restart = "restart\nstopped: the PC restarted after the last of 1 boot(s)";
    s.Boot("UP ENTER ENTER", "boot 1: Windows 95 from C:\n" + kRun + restart, 4, 1);
    s.Boot("DISK-IN:RESCUE ENTER DISK-OUT ENTER", lifecycle::DosBoot(kRun + "exit 0\n"));
    ExpectSameButTheKeptCallLine(Profile("complete-dos"), s.Disk(true),
                                 {"A:\\SYSTEME\\W95-02", "C:\\SYSTEME\\W95-02", "C:\\W95-02"});

    s.Boot("DOWN ENTER ENTER", "boot 1: MS-DOS 6.22 from C:\n" + kRun + restart, 4, 1);
    s.Boot("ENTER", lifecycle::W95Boot(kRun + "exit 100\n" + kRun + "exit 0\n"));
    ExpectSameButTheKeptCallLine(Profile("complete-w95"), s.Disk(true),
                                 {"A:\\SYSTEME\\W95-02", "C:\\SYSTEME\\W95-02", "C:\\AUTOEXEC.BAT"});
}

}  // namespace
