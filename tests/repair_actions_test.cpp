// The renewal (F5) and the uninstall (F6) run directly on the simulated PC: what each screen
// offers or refuses on every stage of an installation, the renewal putting back damaged boot
// files, the uninstall giving back the plain PC, and the stops of a boot sector that cannot
// be written.
#include <gtest/gtest.h>

#include "tests/kit/changed_exactly.h"
#include "simulation/runs/repair_action_run.h"
#include "repair/systeme_renewal.h"
#include "tests/screen_probe.h"

namespace {

using namespace repair_kit;
using Kind = kit::DiskChange::Kind;

const std::string kFromC = "C:\\SYSTEME", kFromA = "A:\\SYSTEME";

// Only the changes outside the diskette, which neither action writes to.
std::vector<kit::DiskChange> HardDiskChanges(const kit::DiskSnapshot& before, const sim::Pc& pc) {
    std::vector<kit::DiskChange> changes;
    for (const kit::DiskChange& change : kit::ChangesBetween(before, kit::TakeSnapshot(pc)))
        if (!change.path.starts_with("A:")) changes.push_back(change);
    return changes;
}

std::vector<kit::DiskChange> FloppyChanges(const kit::DiskSnapshot& before, const sim::Pc& pc) {
    std::vector<kit::DiskChange> changes;
    for (const kit::DiskChange& change : kit::ChangesBetween(before, kit::TakeSnapshot(pc)))
        if (change.path.starts_with("A:")) changes.push_back(change);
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

// From either prepared stage, started from the hard disk or from the rescue floppy, the
// uninstall gives back the plain PC: every file, directory, attribute and the boot sector.
// Left in place as specified: run from C:\SYSTEME, that directory with the files no list
// names (the installed repair program, the foreword). The floppy is not written to.
TEST(RepairActions, UninstallGivesBackThePlainPc) {
    sim::Pc plainPc = Profile("plain", false);
    const kit::DiskSnapshot plain = kit::TakeSnapshot(plainPc);
    const std::vector<kit::DiskChange> leftFromC = {
        {Kind::Added, "C:\\SYSTEME", zw::kAttrDirectory},
        {Kind::Added, "C:\\SYSTEME\\NOTSTART.EXE", zw::kAttrArchive},
        {Kind::Added, "C:\\SYSTEME\\VORWORT.TXT", zw::kAttrArchive},
    };
    for (const char* profile : {"prepared-c", "prepared-d"})
        for (const std::string& start : {kFromC, kFromA}) {
            const std::string what = std::string(profile) + " from " + start;
            sim::Pc pc = Profile(profile, start == kFromA);
            const kit::DiskSnapshot before = kit::TakeSnapshot(pc);
            ASSERT_EQ(RunAction(pc, Action::kUninstall, start).kind, sim::Outcome::Kind::Exited) << what;
            EXPECT_EQ(kit::Describe(HardDiskChanges(plain, pc)),
                      kit::Describe(start == kFromC ? leftFromC : std::vector<kit::DiskChange>{}))
                << what;
            EXPECT_EQ(kit::Describe(FloppyChanges(before, pc)), "none") << what;
        }
}

// The renewal puts back boot files that were deleted or damaged, live and parked: afterwards the hard disk is as the installation left it. Besides, the sector
// file just written is hidden (34), and run from the floppy C:\SYSTEME holds what the
// floppy holds (the level marker 002 the floppy keeps beside 003).
TEST(RepairActions, RenewalPutsBackDamagedBootFiles) {
    struct Case {
        const char* profile;
        const char* parked;  // a parked boot file the list restores, damaged too
        const char* fromC;   // the changes against the undamaged disk
        const char* fromA;
    };
    const Case cases[] = {
        {"prepared-c", nullptr, "C:\\SYSTEME\\BOOT-DOS.─── attributes now 34",
         "C:\\SYSTEME\\BOOT-DOS.─── attributes now 34"},
        {"prepared-d", nullptr, "C:\\SYSTEME\\BOOT-DOS.─── attributes now 34",
         "C:\\SYSTEME\\BOOT-DOS.─── attributes now 34"},
        {"complete-dos", "C:\\W95-05", "none", "C:\\SYSTEME\\NOTKENN.002 added, attributes 33"},
        // Only Windows 95's sector file is written; MS-DOS's keeps the floppy's attributes,
        // hidden as on C: since the floppy's complete save copied it after the switch.
        {"complete-w95", "C:\\IO.DOS", "none", "C:\\SYSTEME\\NOTKENN.002 added, attributes 33"},
    };
    for (const Case& c : cases)
        for (const std::string& start : {kFromC, kFromA}) {
            const std::string what = std::string(c.profile) + " from " + start;
            sim::Pc pc = Profile(c.profile, start == kFromA);
            const kit::DiskSnapshot undamaged = kit::TakeSnapshot(pc);
            pc.HostRemove("C:\\IO.SYS");
            pc.HostRemove("C:\\COMMAND.COM");
            pc.HostWriteFile("C:\\CONFIG.SYS", "DEVICE=KAPUTT.SYS\r\n");
            if (c.parked) pc.HostWriteFile(c.parked, "");
            ASSERT_EQ(RunAction(pc, Action::kRenew, start).kind, sim::Outcome::Kind::Exited) << what;
            EXPECT_EQ(kit::Describe(HardDiskChanges(undamaged, pc)), start == kFromC ? c.fromC : c.fromA)
                << what;
            EXPECT_EQ(kit::Describe(FloppyChanges(undamaged, pc)), "none") << what;
        }
}

// An empty backup is not copied over a live file: the renewal passes it over and names it on
// row 14, and every other file of the list is renewed all the same.
TEST(RepairActions, RenewalPassesOverAnEmptyBackup) {
    for (const std::string& start : {kFromC, kFromA}) {
        sim::Pc pc = Profile("complete-dos", start == kFromA);
        const std::string backup = start + "\\DOS-05";
        pc.HostWriteFile(backup, "", *pc.HostAttributes(backup));
        if (start == kFromA) pc.HostWriteFile("C:\\SYSTEME\\DOS-05", "");
        const std::optional<std::string> io = pc.HostReadFile("C:\\IO.SYS");
        pc.HostWriteFile("C:\\CONFIG.SYS", "DEVICE=KAPUTT.SYS\r\n");
        ASSERT_EQ(RunAction(pc, Action::kRenew, start, "J").kind, sim::Outcome::Kind::KeysRanOut) << start;
        EXPECT_TRUE(pc.HostReadFile("C:\\IO.SYS") == io) << start << ": C:\\IO.SYS changed";
        EXPECT_EQ(pc.HostReadFile("C:\\CONFIG.SYS"), pc.HostReadFile("C:\\SYSTEME\\DOS-01")) << start;
        EXPECT_TRUE(probe::StartsWith(pc, 7, 14, " DIE DATEI " + backup + " IST LEER UND WURDE NICHT KOPIERT ???"))
            << start << "\n" << probe::Row(pc, 14);
    }
}

// A boot sector that cannot be written from its file: the uninstall, which writes it first,
// stops after SPACE with nothing else changed (the file read is hidden afterwards, as every
// read of it leaves it); the renewal, which writes it last, keeps its copies and says the
// sector was not renewed.
TEST(RepairActions, BootSectorThatCannotBeWritten) {
    constexpr const char* kBootDos = "C:\\SYSTEME\\BOOT-DOS.\xC4\xC4\xC4";
    enum Fault { kFileMissing, kFileWrong, kBiosFails };
    struct Case {
        Action action;
        Fault fault;
        const char* row13;  // from column 5
        const char* row15;  // from column 5
    };
    const Case cases[] = {
        {Action::kUninstall, kFileMissing,
         " DER BOOTSEKTOR WURDE NICHT ERNEUERT, DIE DATEI BOOT-DOS.─── FEHLT ??? ",
         " LEERTASTE DRÜCKEN UND DEINSTALLATION MIT NOTSTARTDISKETTE WIEDERHOLEN."},
        {Action::kUninstall, kFileWrong,
         " DER BOOTSEKTOR WURDE NICHT ERNEUERT, DIE DATEI BOOT-DOS.─── IST FALSCH",
         " LEERTASTE DRÜCKEN UND DEINSTALLATION MIT NOTSTARTDISKETTE WIEDERHOLEN."},
        {Action::kUninstall, kBiosFails,
         " DER BOOTSEKTOR WURDE NICHT ERNEUERT, SCHREIBFEHLER DER FESTPLATTE ??? ",
         " LEERTASTE DRÜCKEN UND DEINSTALLATION MIT NOTSTARTDISKETTE WIEDERHOLEN."},
        {Action::kRenew, kFileMissing,
         " DER BOOTSEKTOR WURDE NICHT ERNEUERT, DIE DATEI BOOT-DOS.─── FEHLT ??? ",
         " DIE DATENPEPARATUR WEGEN FEHLER MIT DER NOTSTARTDISKETTE WIEDERHOLEN."},
        {Action::kRenew, kFileWrong,
         " DER BOOTSEKTOR WURDE NICHT ERNEUERT, DIE DATEI BOOT-DOS.─── IST FALSCH",
         " DIE DATENPEPARATUR WEGEN FEHLER MIT DER NOTSTARTDISKETTE WIEDERHOLEN."},
        {Action::kRenew, kBiosFails,
         " DER BOOTSEKTOR WURDE NICHT ERNEUERT, SCHREIBFEHLER DER FESTPLATTE ??? ",
         " DIE DATENPEPARATUR WEGEN FEHLER MIT DER NOTSTARTDISKETTE WIEDERHOLEN."},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.action == Action::kRenew ? "F5 " : "F6 ") + c.row13;
        sim::Pc pc = Profile("prepared-c", false);
        const kit::DiskSnapshot undamaged = kit::TakeSnapshot(pc);
        pc.HostRemove("C:\\IO.SYS");
        if (c.fault == kFileMissing) pc.HostRemove(kBootDos);
        if (c.fault == kFileWrong) {
            const auto w95 = sim::Windows95BootSector();
            pc.HostWriteFile(kBootDos, std::string(w95.begin(), w95.end()), 39);
        }
        // The renewal reads the sector once before it writes.
        if (c.fault == kBiosFails) pc.FailCall(sim::Service::BiosDisk, c.action == Action::kRenew ? 2 : 1, 4, true);
        const kit::DiskSnapshot before = kit::TakeSnapshot(pc);
        // The status screen found the saves complete before the file went.
        const auto complete = [](zw::Repair& r) { r.dosSavesComplete = 1; r.backupState = zw::kBackupsDos; };
        ASSERT_EQ(RunAction(pc, c.action, kFromC, c.action == Action::kRenew ? "J N" : "J SPACE N", complete).kind,
                  sim::Outcome::Kind::Exited) << what;
        EXPECT_TRUE(probe::StartsWith(pc, 5, 13, c.row13)) << what << "\n" << probe::Row(pc, 13);
        EXPECT_TRUE(probe::StartsWith(pc, 5, 15, c.row15)) << what << "\n" << probe::Row(pc, 15);
        std::vector<kit::DiskChange> expected;
        if (c.fault != kFileMissing) expected.push_back({Kind::Attributes, kBootDos, 34});
        if (c.action == Action::kUninstall)
            EXPECT_TRUE(kit::ChangedExactly(before, kit::TakeSnapshot(pc), expected)) << what;
        else
            EXPECT_EQ(pc.HostReadFile("C:\\IO.SYS"), undamaged.entries.at("C:\\IO.SYS").bytes) << what;
    }
}

// Renewing C:\SYSTEME from the floppy replaces the installed repair program only by the
// floppy's: without one there, the hard disk keeps its NOTSTART.EXE.
TEST(RepairActions, TheInstalledRepairProgramIsReplacedOnlyByANewOne) {
    struct Case {
        const char* what;
        bool floppyDirectory, floppyProgram;
        bool replaced;
    };
    const Case cases[] = {
        {"the floppy's REPARIER.EXE", true, true, true},
        {"A:\\SYSTEME without REPARIER.EXE", true, false, false},
        {"no A:\\SYSTEME", false, false, false},
    };
    for (const Case& c : cases) {
        sim::Pc pc = Profile("prepared-c", true);
        if (c.floppyProgram) pc.HostWriteFile("A:\\SYSTEME\\REPARIER.EXE", "NEUER REPARIER\r\n");
        else pc.HostRemove("A:\\SYSTEME\\REPARIER.EXE");
        if (!c.floppyDirectory) pc.HostRemove("A:\\SYSTEME");
        const std::string installed = *pc.HostReadFile(repair_kit::Str(zw::kRepairInstalled));
        const auto renew = [](zw::Machine& m) {
            zw::Repair r(m);
            int16_t count = 0;
            zw::RenewSystemeFromFloppy(r, count);
        };
        ASSERT_EQ(sim::RunProgram(pc, renew, Options("A:\\", "")).kind, sim::Outcome::Kind::Exited) << c.what;
        EXPECT_EQ(pc.HostReadFile(repair_kit::Str(zw::kRepairInstalled)),
                  c.replaced ? "NEUER REPARIER\r\n" : installed)
            << c.what;
        EXPECT_FALSE(pc.HostAttributes("C:\\SYSTEME\\REPARIER.EXE")) << c.what;
    }
}

// What the uninstall meets besides the installation's own files: recycle bins, hidden and
// system, are emptied and removed on every drive; a directory the trees' passes do not name
// keeps its files, and with it the WIN-95 directory stays; a file the COMMAND pass deletes
// goes from COMMAND only.
TEST(RepairActions, UninstallEmptiesRecycleBinsAndLeavesWhatNoPassNames) {
    sim::Pc pc = Profile("prepared-c", false);
    for (const char* bin : {"C:\\RECYCLED", "D:\\RECYCLED"}) {
        pc.HostMkdir(bin);
        pc.HostWriteFile(std::string(bin) + "\\DC1.TXT", "weg\r\n", zw::kAttrReadOnly | zw::kAttrArchive);
        pc.HostWriteFile(std::string(bin) + "\\DESKTOP.INI", "[.ShellClassInfo]\r\n", zw::kAttrHidden | zw::kAttrSystem);
        pc.HostSetAttributes(bin, zw::kAttrDirectory | zw::kAttrHidden | zw::kAttrSystem);
    }
    pc.HostWriteFile("C:\\WIN-95\\SPIELE\\SOL.SAV", "mein Spielstand\r\n");
    pc.HostWriteFile("C:\\WIN-95\\COMMAND\\EDIT.COM", "edit\r\n");
    pc.HostWriteFile("C:\\WIN-95\\FONTS\\EDIT.COM", "schrift\r\n");
    ASSERT_EQ(RunAction(pc, Action::kUninstall, kFromC).kind, sim::Outcome::Kind::Exited);
    EXPECT_FALSE(pc.HostAttributes("C:\\RECYCLED"));
    EXPECT_FALSE(pc.HostAttributes("D:\\RECYCLED"));
    EXPECT_FALSE(pc.HostAttributes("C:\\DOS-7"));
    EXPECT_FALSE(pc.HostAttributes("C:\\WIN-95\\COMMAND"));
    EXPECT_FALSE(pc.HostAttributes("C:\\WIN-95\\FONTS"));
    EXPECT_EQ(pc.HostReadFile("C:\\WIN-95\\SPIELE\\SOL.SAV"), "mein Spielstand\r\n");
    std::vector<std::string> left;
    for (const sim::Entry& entry : pc.HostList("C:\\WIN-95")) left.push_back(entry.name);
    EXPECT_EQ(left, std::vector<std::string>{"SPIELE"});
}

}  // namespace
