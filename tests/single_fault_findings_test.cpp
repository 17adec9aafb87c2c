// One failed machine call on a write path, each a case the single-fault sweep found: the run
// must leave the user's start and system files whole, a PC that starts, and no success screen
// or restart on a disk the uncut run does not leave. The whole sweep is bench-single-faults.
#include <gtest/gtest.h>

#include "simulation/sweeps/single_fault_sweep.h"

namespace {

using S = sim::Service;

struct Case {
    const char* what;
    const char* path;  // a write path of the sweep
    S service;
    unsigned nth;      // of that service's calls in the run
};

const Case kCases[] = {
    {"the patcher's read of C:\\AUTOEXEC.BAT fails", "EINBAUEN, Windows 95 on C:", S::ReadFile, 15},
    {"ERSTLAUF's rename of C:\\C# to C:\\CONFIG.SYS fails", "ERSTLAUF", S::RenameFile, 3},
    {"EINBAUEN's rename of C:\\CONFIG.ZWO back to C:\\CONFIG.SYS fails", "EINBAUEN, Windows 95 on C:",
     S::RenameFile, 3},
    {"a read of F5's copy of C:\\SYSTEME\\DOS-05 to C:\\IO.SYS fails", "REPARIER F5", S::ReadFileFar, 7},
    {"F5's search for the source of its first copy fails", "REPARIER F5", S::FindFirst, 4},
    {"the completion's second search for the backup C:\\SYSTEME\\W95-01 fails",
     "completion: MS-DOS backups and parked files", S::FindFirst, 40},
    // The copies took a failed search for a missing source; the 47th search was the one for
    // C:\SYSTEME\ZWEIWELT.DAT, which left the call line without C:\ZWEIWELT.EXE.
    {"EINBAUEN's 47th search fails", "EINBAUEN, Windows 95 on C:", S::FindFirst, 47},
    // The recovery's write-back of the starting sector failed once and was undone at once.
    {"the recovery's write-back of Windows 95's sector fails once",
     "switch Windows 95 to MS-DOS, C:\\IO.DOS missing", S::BiosDisk, 6},
    {"EINBAUEN's first look at its start directory fails", "EINBAUEN, Windows 95 on C:", S::GetCurrentDirectory, 1},
    // A failed search for an optional boot file was taken for a missing one: the 33rd looked for
    // C:\DBLSPACE.BIN, the 35th for C:\WINA20.386, and a reserve marker stood in for the copy.
    {"EINBAUEN's search for C:\\DBLSPACE.BIN fails", "EINBAUEN, Windows 95 on C:", S::FindFirst, 33},
    {"EINBAUEN's search for C:\\WINA20.386 fails", "EINBAUEN, Windows 95 on D:", S::FindFirst, 35},
    // The staging's searches for ERSTLAUF.DAT and LESEN.EXE on the medium: the copy was left out.
    {"the staging's search for ERSTLAUF.DAT fails", "ANLAUFEN's staging", S::FindFirst, 6},
    {"the staging's search for LESEN.EXE fails", "ANLAUFEN's staging", S::FindFirst, 18},
    // The search for C:\SYSTEME\DOS-02-A: AUTOEXEC.BAT kept the installed one, with the call line.
    {"F6's search for the original AUTOEXEC.BAT's backup fails", "REPARIER F6", S::FindFirst, 9},
    // The search for C:\SYSTEME\REPARIER.EXE after the floppy's copies: it stayed, NOTSTART.EXE old.
    {"the search for the copied REPARIER.EXE fails", "REPARIER F5 from the floppy", S::FindFirst, 32},
};

TEST(SingleFaultFindings, OneFailedCallLosesNothingAndShowsNoSuccess) {
    for (const Case& c : kCases) {
        const kit::CheckFinding finding = kit::RunSingleFault(kit::FaultPathNamed(c.path), c.service, c.nth);
        EXPECT_TRUE(finding.ok) << c.what << ": " << finding.found;
    }
}

}  // namespace
