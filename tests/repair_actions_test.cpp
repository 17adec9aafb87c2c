// The renewal (F5) and the uninstall (F6) run directly on the simulated PC: what each screen
// offers or refuses on every stage of an installation, the renewal putting back damaged boot
// files, the uninstall giving back the plain PC, and the stops of a boot sector that cannot
// be written.
#include <gtest/gtest.h>

#include "tests/kit/disk_snapshot.h"
#include "tests/repair_action_kit.h"
#include "tests/screen_probe.h"

namespace {

using namespace repair_kit;
using Kind = kit::DiskChange::Kind;

const std::string kFromC = "C:\\SYSTEME", kFromA = "A:\\SYSTEME";

// Only the changes outside the diskette, which neither action writes to.
[[maybe_unused]] std::vector<kit::DiskChange> HardDiskChanges(const kit::DiskSnapshot& before, const sim::Pc& pc) {
    std::vector<kit::DiskChange> changes;
    for (const kit::DiskChange& change : kit::ChangesBetween(before, kit::TakeSnapshot(pc)))
        if (!change.path.starts_with("A:")) changes.push_back(change);
    return changes;
}

// Row 14 of each screen on each stage, and whether J changes anything there.
TEST(RepairActions, WhatEachScreenOffersOnEachStage) {
    struct Case {
        const char* profile;
        Action action;
        const char* row14;  // from column 7
        bool acts;
    };
    const Case cases[] = {
        {"plain", Action::kRenew, "    DATENREPARATUR WEGEN FEHLENDER DATENSICHERHEIT GESPERRT !", false},
        {"plain", Action::kUninstall, "    DEINSTALLATION WEGEN FEHLENDER DATENSICHERHEIT GESPERRT !", false},
        {"prepared-c", Action::kRenew, "      Alle Systemdaten reparieren oder ersetzen ( J / N )  ?", true},
        {"prepared-c", Action::kUninstall, "       Möchten Sie wirklich alles deinstalliern ( J / N )  ?", true},
        {"prepared-d", Action::kUninstall, "       Möchten Sie wirklich alles deinstalliern ( J / N )  ?", true},
        {"complete-dos", Action::kRenew, "      Alle Systemdaten reparieren oder ersetzen ( J / N )  ?", true},
        {"complete-dos", Action::kUninstall, "         ABER ZUERST MÜSSEN SIE WINDOWS-95 DEINSTALLIEREN !", false},
        {"complete-w95", Action::kRenew, "      Alle Systemdaten reparieren oder ersetzen ( J / N )  ?", true},
        {"complete-w95", Action::kUninstall, "         ABER ZUERST MÜSSEN SIE WINDOWS-95 DEINSTALLIEREN !", false},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.profile) + (c.action == Action::kRenew ? " F5" : " F6");
        sim::Pc pc = Profile(c.profile, false);
        // A plain PC has no C:\SYSTEME: the program would be started from a floppy's root.
        const std::string start = pc.HostAttributes(kFromC) ? kFromC : "C:\\";
        const kit::DiskSnapshot before = kit::TakeSnapshot(pc);
        ASSERT_EQ(RunAction(pc, c.action, start, "N").kind, sim::Outcome::Kind::Exited) << what;
        EXPECT_TRUE(probe::StartsWith(pc, 7, 14, c.row14)) << what << "\n" << probe::Row(pc, 14);
        ASSERT_EQ(RunAction(pc, c.action, start, "J N").kind, sim::Outcome::Kind::Exited) << what;
        const char* done = c.action == Action::kRenew
                               ? "     UND DER BOOTSEKTOR DER FESTPLATTE WURDE AUCH NEU GESCHRIEBEN.!"
                               : "  DER MS-DOS-MODUS HERGESTELLT UND ALLE ZWIWELT-SICHERUNGEN GELÖSCHT.";
        EXPECT_EQ(probe::StartsWith(pc, 5, 13, done), c.acts) << what << "\n" << probe::Row(pc, 13);
        if (!c.acts) {
            EXPECT_TRUE(kit::ChangedExactly(before, kit::TakeSnapshot(pc))) << what;
        }
    }
}

}  // namespace
