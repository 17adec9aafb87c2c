// Recovery with the rescue floppy after a power cut: one cut of each range of cuts that
// bench-recovery finds leaving a PC that does not start from the hard disk, or a start file of
// the user's not whole in its place. Each is booted from the rescue floppy, REPARIER's offers
// taken (the pre-test repair, F5), and switched on from the hard disk again: the PC starts the
// system named, its boot sector matches the live IO.SYS and MSDOS.SYS, and the start files
// stand whole in place. The cuts that cannot recover that way are pinned with their reason.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "simulation/sweeps/recovery_sweeps.h"

namespace {

struct Case {
    const char* path;
    unsigned cut;
    const char* what;     // what the cut left
    const char* starts;   // the system that starts afterwards; nullptr: no recovery, for why
    const char* why = "";
};

const Case kCases[] = {
    {"switch MS-DOS to Windows 95", 9, "Windows 95's sector on MS-DOS's files", "MS-DOS 6.22"},
    {"switch MS-DOS to Windows 95", 10, "the same, CONFIG.SYS parked", "MS-DOS 6.22"},
    {"switch MS-DOS to Windows 95", 12, "both start files parked", "MS-DOS 6.22"},
    {"switch MS-DOS to Windows 95", 15, "IO.SYS parked too", "MS-DOS 6.22"},
    {"switch MS-DOS to Windows 95", 17, "Windows 95's CONFIG.SYS live, its AUTOEXEC.BAT and IO.SYS not yet", "Windows 95"},
    {"switch MS-DOS to Windows 95", 19, "only IO.SYS missing", "Windows 95"},
    {"switch Windows 95 to MS-DOS", 18, "MS-DOS's sector on Windows 95's files", "Windows 95"},
    {"switch Windows 95 to MS-DOS", 19, "the same, CONFIG.SYS parked", "Windows 95"},
    {"switch Windows 95 to MS-DOS", 21, "both start files parked", "Windows 95"},
    {"switch Windows 95 to MS-DOS", 24, "IO.SYS parked too", "Windows 95"},
    {"switch Windows 95 to MS-DOS", 28, "the same, more of MS-DOS's files live", "MS-DOS 6.22"},
    {"switch Windows 95 to MS-DOS", 31, "MS-DOS's CONFIG.SYS live, its AUTOEXEC.BAT and IO.SYS not yet", "MS-DOS 6.22"},
    {"switch Windows 95 to MS-DOS", 33, "only IO.SYS missing", "MS-DOS 6.22"},
    {"switch Windows 95 to MS-DOS, C:\\IO.DOS missing", 18, "MS-DOS's sector, no MS-DOS to start", "MS-DOS 6.22"},
    // The prepared start files go in by delete and rename: F5 is locked on the floppy, whose
    // saves are not complete yet, and its lock line sends the user to C:\SYSTEME\NOTSTART.EXE.
    {"EINBAUEN, Windows 95 on C:", 284, "AUTOEXEC.BAT deleted", "MS-DOS 6.22"},
    {"EINBAUEN, Windows 95 on C:", 330, "CONFIG.SYS deleted", "MS-DOS 6.22"},
    {"EINBAUEN, Windows 95 on D:", 307, "AUTOEXEC.BAT deleted", "MS-DOS 6.22"},
    // The user's start files coming back from their parked names: no saves yet to renew from.
    {"EINBAUEN, Windows 95 on C:", 26, "both start files between their names", nullptr, "F5 locked"},
    {"ERSTLAUF", 67, "both start files parked, the floppy half made", nullptr, "no rescue floppy yet"},
};

void Recover(bool switches) {
    std::map<std::string, kit::UncutRun> uncut;
    for (const Case& c : kCases) {
        if (std::string(c.path).starts_with("switch") != switches) continue;
        SCOPED_TRACE(std::string(c.path) + ", cut " + std::to_string(c.cut) + ": " + c.what);
        const kit::WritePath& path = kit::WritePathNamed(c.path);
        if (!uncut.contains(c.path)) uncut.emplace(c.path, kit::RunUncut(path));
        const kit::Recovery r = kit::RecoverAfterCut(path, uncut.at(c.path), c.cut);
        EXPECT_TRUE(r.needed) << r.left;
        if (c.starts) {
            EXPECT_TRUE(r.recovered) << r.Line();
            EXPECT_EQ(r.then, std::string("starts ") + c.starts) << r.Line();
            EXPECT_EQ(r.sector, std::string("yes, ") + c.starts);
        } else {
            EXPECT_FALSE(r.recovered) << r.Line();
            EXPECT_TRUE(r.repair.starts_with(c.why)) << r.repair;
            // The user's bytes are whole beside their place: nothing of theirs is lost.
            EXPECT_NE(r.files.find("(whole in"), std::string::npos) << r.files;
        }
    }
}

TEST(RecoveryAfterPowerCut, Switch) { Recover(true); }
TEST(RecoveryAfterPowerCut, Installation) { Recover(false); }

}  // namespace
