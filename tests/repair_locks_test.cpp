// The two locks of the repair program's actions, decided from what the status screen found,
// and the directory recognition's edges the rows stand on.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "simulation/profiles/profiles.h"
#include "repair/directory_recognition.h"
#include "repair/locks.h"
#include "repair/status_screen.h"
#include "tests/kit/sectors.h"
#include "tests/repair_kit.h"

namespace {

using namespace repairkit;

struct LockCase {
    const char* profile;
    std::function<void(sim::Pc&)> change;
    bool renew, uninstall;
};

void Nothing(sim::Pc&) {}

TEST(RepairLocks, RenewNeedsTheActiveSystemsSavesUninstallTheMsDosOnes) {
    const LockCase cases[] = {
        {"plain", Nothing, false, false},
        {"prepared-c", Nothing, true, true},
        // Only the MS-DOS side saved: renewing is safe under MS-DOS only.
        {"prepared-c", [](sim::Pc& pc) { pc.WriteBootSector(sim::Windows95BootSector()); }, false, true},
        {"prepared-c", [](sim::Pc& pc) { pc.HostRemove("C:\\SYSTEME\\DOS-03"); }, false, false},
        {"prepared-c", [](sim::Pc& pc) { pc.HostRemove(kBootDos); }, false, false},
        {"complete-dos", [](sim::Pc& pc) { pc.HostRemove("C:\\SYSTEME\\W95-03"); }, true, true},
        {"complete-w95", Nothing, true, true},
        {"complete-w95", [](sim::Pc& pc) { pc.HostRemove("C:\\SYSTEME\\W95-03"); }, false, true},
        // No tree prepared: nothing to renew.
        {"complete-dos", [](sim::Pc& pc) { pc.HostRemove("C:\\DOS-7"); }, false, true},
        {"complete-dos", [](sim::Pc& pc) { pc.HostRemove("C:\\WINDOWS"); }, false, true},
        {"complete-dos", [](sim::Pc& pc) { pc.WriteBootSector(kit::SectorWithText("NOTHING")); }, false, true},
    };
    for (const LockCase& c : cases) {
        sim::Pc pc = Profile(c.profile);
        pc.HostMkdir("C:\\SYSTEME");
        c.change(pc);
        bool renew = false, uninstall = false;
        sim::RunOptions options;
        options.cwd = "C:\\SYSTEME";
        sim::RunProgram(pc, [&](zw::Machine& m) {
            zw::Repair r(m);
            zw::DrawStatusScreen(r);
            renew = zw::RenewAllowed(r);
            uninstall = zw::UninstallAllowed(r);
        }, options);
        EXPECT_EQ(renew, c.renew) << c.profile;
        EXPECT_EQ(uninstall, c.uninstall) << c.profile;
    }
}

TEST(RepairLocks, HintSendsTheUserToTheOtherCopy) {
    sim::Pc pc;
    zw::Repair r(pc);
    const std::string fromFloppy = " Starten Sie die NOTSTART.EXE zur Probe im Verzeichnis C:\\SYSTEME ";
    struct Case {
        char drive;
        zw::LockedAction action;
        const char* lock;
        std::string hint;
    };
    const Case cases[] = {
        {'A', zw::LockedAction::kRenew, "    DATENREPARATUR WEGEN FEHLENDER DATENSICHERHEIT GESPERRT !     ", fromFloppy},
        {'A', zw::LockedAction::kUninstall, "    DEINSTALLATION WEGEN FEHLENDER DATENSICHERHEIT GESPERRT !     ", fromFloppy},
        {'C', zw::LockedAction::kRenew, "    DATENREPARATUR WEGEN FEHLENDER DATENSICHERHEIT GESPERRT !     ",
         " Starten Sie die Datenreparatur von der ZWEIWELT-NOTSTARTDISKETTE "},
        {'C', zw::LockedAction::kUninstall, "    DEINSTALLATION WEGEN FEHLENDER DATENSICHERHEIT GESPERRT !     ",
         " Starten Sie die Deinstallation von der ZWEIWELT-NOTSTARTDISKETTE "},
    };
    for (const Case& c : cases) {
        r.dataDrive = c.drive;
        const zw::LockLines lines = zw::LockLinesOf(r, c.action);
        EXPECT_EQ(std::string(lines.lock.data(), lines.lock.size()), c.lock);
        EXPECT_EQ(std::string(lines.hint.data(), lines.hint.size()), c.hint);
    }
}

TEST(RepairDirectories, DriveDWinsAndCommandEntriesCount) {
    struct Case {
        const char* profile;
        std::function<void(sim::Pc&)> change;
        zw::RepairDirState state;
    };
    const auto file = [](std::string path) { return [path](sim::Pc& pc) { pc.HostWriteFile(path, "x"); }; };
    const Case cases[] = {
        {"prepared-c", Nothing, zw::kRepairDirsPreparedC},
        // One entry in C:\WIN-95\COMMAND is not yet an installed Windows 95, one in D:'s is.
        {"prepared-c", file("C:\\WIN-95\\COMMAND\\ONE.COM"), zw::kRepairDirsPreparedC},
        {"prepared-d", file("D:\\WIN-95\\COMMAND\\ONE.COM"), zw::kRepairDirsInstalledD},
        {"complete-dos", Nothing, zw::kRepairDirsInstalledC},
        // Both drives prepared: D: is tested last and wins, over an installed C: too.
        {"complete-dos", [](sim::Pc& pc) { pc.HostMkdir("D:\\DOS-7"); pc.HostMkdir("D:\\WIN-95"); },
         zw::kRepairDirsPreparedD},
        // Windows 95 over the old Windows, whatever the trees.
        {"complete-dos", file("C:\\WINDOWS\\COMMAND\\ONE.COM"), zw::kRepairDirsWin95OverOld},
        {"plain", [](sim::Pc& pc) { pc.HostRemove("C:\\WINDOWS"); }, zw::kRepairDirsError},
    };
    for (const Case& c : cases) {
        sim::Pc pc = Profile(c.profile);
        c.change(pc);
        pc.HostSetCurrentDirectory("C:\\");
        EXPECT_EQ(zw::RecogniseRepairDirectories(pc), c.state) << c.profile;
        char cwd[64];
        ASSERT_TRUE(pc.GetCurrentDirectory(3, cwd).ok());
        EXPECT_STREQ(cwd, "") << "C:'s directory put back";
    }
}

}  // namespace
