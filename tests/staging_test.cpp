// ANLAUFEN's staging into C:\SYSTEME: from the medium's root, a subdirectory and C:\SYSTEME
// itself; the missing-file screen; INSTALL.BAT's ten lines over a read-only one; the failure
// screen with its repeat; a full and a write-protected C:; and the disk it leaves against the
// hand-built staged profile.
#include <gtest/gtest.h>

#include <string>

#include "preinstall/same_file.h"
#include "tests/kit/changed_exactly.h"
#include "tests/screen_probe.h"
#include "simulation/runs/staging_run.h"

namespace {

using Kind = sim::Outcome::Kind;
using stagingkit::kMedium;

const char* const kInstallBatText =
    "@ECHO OFF\r\n"
    "IF NOT EXIST C:\\SYSTEME\\NOTKENN.DAT ERSTLAUF D D\r\n"
    "IF ERRORLEVEL 107 GOTO OK\r\n"
    "IF ERRORLEVEL 106 GOTO ENDE\r\n"
    "IF ERRORLEVEL 105 GOTO OK\r\n"
    "GOTO OK\r\n"
    ":OK\r\n"
    "EINBAUEN D D\r\n"
    ":ENDE\r\n"
    "CLS\r\n";

const char* const kEndTitle = "INSTALLATIONS-ANLAUFENDATEI FÜR DIE INSTALLATION VON ZWEIWELTDATEIEN.";

// The eight files of a finished staging, each with the staged profile's bytes, archive only.
void ExpectStaged(const sim::Pc& pc, const std::string& what) {
    for (const auto& file : kMedium) {
        const std::string target = std::string("C:\\SYSTEME\\") + file.staged;
        EXPECT_EQ(pc.HostReadFile(target), stagingkit::StagedBytes(file)) << what << ": " << target;
        EXPECT_EQ(pc.HostAttributes(target), zw::kAttrArchive) << what << ": " << target;
    }
    EXPECT_EQ(pc.HostReadFile("C:\\SYSTEME\\INSTALL.BAT"), kInstallBatText) << what;
    EXPECT_EQ(pc.HostAttributes("C:\\SYSTEME\\INSTALL.BAT"), zw::kAttrArchive) << what;
    EXPECT_FALSE(pc.HostAttributes("C:\\SYSTEME\\ANLAUFEN.$$$")) << what << ": the scratch file is gone";
}

// From the medium's root, from a directory of it, and from C:\SYSTEME holding the medium's
// files (copied there by the user): all eight files, the success screen, ESC to the end.
TEST(Staging, StagesFromTheRootADirectoryAndCSysteme) {
    struct Case {
        const char* cwd;
        const char* firstSource;  // the first copy's source as the screen shows it
    };
    for (const Case& c : {Case{"A:\\", "A:\\ERSTLAUF.DAT"}, Case{"A:\\SETUP", "A:\\SETUP\\ERSTLAUF.DAT"},
                          Case{"C:\\SYSTEME", "C:\\SYSTEME\\ERSTLAUF.DAT"}}) {
        sim::Pc pc = stagingkit::PlainWithMedium(c.cwd);
        // The first source that cannot be opened ends the run at the first copy's rows.
        sim::Pc stopped = stagingkit::PlainWithMedium(c.cwd);
        stopped.FailCall(sim::Service::OpenFile, 1, zw::kErrAccessDenied);
        const sim::Outcome first = stagingkit::RunStaging(stopped, c.cwd, "");
        EXPECT_EQ(first.kind, Kind::Exited) << c.cwd;
        EXPECT_EQ(first.status, zw::kErrAccessDenied) << c.cwd;
        EXPECT_TRUE(probe::StartsWith(stopped, 5, 11, std::string(" Kopiere die Datei: ") + c.firstSource + "  "))
            << probe::Row(stopped, 11);
        EXPECT_TRUE(probe::StartsWith(stopped, 5, 12, " Zieldateiname  1 : C:\\SYSTEME\\ERSTLAUF.EXE  "))
            << probe::Row(stopped, 12);

        EXPECT_EQ(stagingkit::RunStaging(pc, c.cwd, "").kind, Kind::KeysRanOut) << c.cwd;
        EXPECT_TRUE(probe::StartsWith(pc, 4, 8, "  >>>> DIE INSTALLATION WIRD IM VERZEICHNIS C:\\SYSTEME VORBEREITET <<<<"));
        EXPECT_TRUE(probe::StartsWith(pc, 5, 11, " Erzeuge die Datei Nr. 8 = C:\\SYSTEME\\INSTALL.BAT  INSTALL.BAT ist OK!"))
            << probe::Row(pc, 11);
        EXPECT_TRUE(probe::StartsWith(pc, 4, 13, "   >> BEIM ERZEUGEN DER 8 INSTALLATIONSDATEIEN KEIN FEHLER GEFUNDEN <<  "))
            << c.cwd;
        EXPECT_TRUE(probe::StartsWith(pc, 4, 20, " ESC = Abbruch ")) << c.cwd;
        ExpectStaged(pc, c.cwd);
        // The working directory is the one the run started in.
        const sim::Outcome out = stagingkit::RunStaging(pc, c.cwd, "ENTER ESC");
        EXPECT_EQ(out.status, 101) << c.cwd;
        EXPECT_TRUE(probe::StartsWith(pc, 6, 3, kEndTitle)) << c.cwd;
        ExpectStaged(pc, c.cwd);
    }
}

// Started again from C:\SYSTEME after a staging, five copies have their target as source:
// each is left as it is and counts, and the two programs with .DAT sources (gone by then)
// count by their targets.
TEST(Staging, ACopyOntoItselfFromCSystemeKeepsTheFile) {
    sim::Pc pc = stagingkit::PlainWithMedium("A:\\");
    stagingkit::RunStaging(pc, "A:\\", "ESC");
    pc.TakeDisketteOut();
    const kit::DiskSnapshot before = kit::TakeSnapshot(pc);
    EXPECT_EQ(stagingkit::RunStaging(pc, "C:\\SYSTEME", "ESC").status, 101);
    EXPECT_TRUE(probe::StartsWith(pc, 6, 3, kEndTitle));
    ExpectStaged(pc, "again from C:\\SYSTEME");
    EXPECT_TRUE(kit::ChangedExactly(before, kit::TakeSnapshot(pc)));
}

// The same file however the path is written: drive and names in any case, doubled and
// closing backslashes.
TEST(Staging, SameFileComparesCanonicalPaths) {
    struct Case {
        zw::TextView a, b;
        bool same;
    };
    using namespace zw::literals;
    const Case cases[] = {
        {"C:\\SYSTEME\\X"_t, "C:\\SYSTEME\\X"_t, true},
        {"c:\\systeme\\\\x"_t, "C:\\SYSTEME\\X"_t, true},
        {"C:\\SYSTEME\\"_t, "c:\\systeme"_t, true},
        {"C:\\"_t, "c:\\"_t, true},
        {"A:\\SYSTEME\\X"_t, "C:\\SYSTEME\\X"_t, false},
        {"C:\\SYSTEME\\ERSTLAUF.DAT"_t, "C:\\SYSTEME\\ERSTLAUF.EXE"_t, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zw::SameFile(c.a, c.b), c.same) << std::string(c.a.data(), c.a.size());
}

// The missing list in the order of the test, whatever order the medium lacks them in; the
// directory of a root is its drive. Nothing is written on C:.
TEST(Staging, MissingRequiredFilesAreListedInTheCheckOrder) {
    sim::Pc pc = stagingkit::PlainWithMedium("A:\\", {"EINBAUEN.DAT", "ZWEIWELT.DAT", "LESEN.EXE"});
    const kit::DiskSnapshot before = kit::TakeSnapshot(pc);
    EXPECT_EQ(stagingkit::RunStaging(pc, "A:\\", "").kind, Kind::KeysRanOut);
    EXPECT_EQ(probe::Row(pc, 8), "  ║ >>>   FEHLER, DIESE DATEIEN WERDEN AUCH ZUR INSTALLATION BENÖTIGT   <<< ║");
    EXPECT_TRUE(probe::StartsWith(pc, 5, 11, " Verzeichnis:  A:    "));
    EXPECT_TRUE(probe::StartsWith(pc, 5, 12, " Fehlerliste:  ZWEIWELT.DAT  EINBAUEN.DAT      "));
    EXPECT_EQ(probe::Attr(pc, 6, 11), 0x71);   // blue on light grey
    EXPECT_EQ(probe::Attr(pc, 20, 11), 0x70);  // black on light grey
    EXPECT_TRUE(probe::StartsWith(pc, 4, 20, " ESC = Abbruch "));
    EXPECT_EQ(stagingkit::RunStaging(pc, "A:\\", "ENTER ESC").status, 101);
    EXPECT_TRUE(probe::StartsWith(pc, 6, 3, kEndTitle));
    EXPECT_TRUE(kit::ChangedExactly(before, kit::TakeSnapshot(pc)));
}

// A required file of a size no such file has is listed as missing like one that is not there,
// and nothing is staged: a text of no bytes, a program (the .DAT files) smaller than an EXE
// header's 28 bytes. A text of a few bytes and a program of exactly a header are staged.
TEST(Staging, RequiredFileOfImpossibleSizeIsListedAsMissing) {
    struct Case {
        const char* name;
        size_t bytes;
        bool listed;
    };
    const Case cases[] = {
        {"EINBAUEN.DAT", 0, true},  {"REPARIER.DAT", 27, true},  {"ZWEIWELT.DAT", 28, false},
        {"RATGEBER.TXT", 0, true},  {"RATGEBER.TXT", 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " of " + std::to_string(c.bytes) + " bytes");
        sim::Pc pc = stagingkit::PlainWithMedium("A:\\");
        pc.HostWriteFile(std::string("A:\\") + c.name, std::string(c.bytes, 'M'));
        stagingkit::RunStaging(pc, "A:\\", "");
        const std::string list = " Fehlerliste:  " + std::string(c.name) + "      ";
        EXPECT_EQ(probe::StartsWith(pc, 5, 12, list), c.listed) << probe::Row(pc, 12);
        if (c.listed) {
            EXPECT_FALSE(pc.HostAttributes("C:\\SYSTEME\\ERSTLAUF.EXE"));
        }
    }
}

// An earlier INSTALL.BAT, read-only and of other text, is replaced by the ten lines.
TEST(Staging, InstallBatReplacesAReadOnlyOne) {
    sim::Pc pc = stagingkit::PlainWithMedium("A:\\");
    pc.HostWriteFile("C:\\SYSTEME\\INSTALL.BAT", "ECHO AN EARLIER ONE\r\n",
                     zw::kAttrReadOnly | zw::kAttrHidden | zw::kAttrArchive);
    EXPECT_EQ(stagingkit::RunStaging(pc, "A:\\", "ESC").status, 101);
    ExpectStaged(pc, "over a read-only INSTALL.BAT");
}

// Three copies that find no source: 4 copies and INSTALL.BAT make 5, the failure screen;
// ENTER returns for the main loop to run again (loop state 10), ESC gives up (20) and ends.
TEST(Staging, ThreeFailedCopiesShowTheFailureAndEnterRepeats) {
    const auto pcWithSubset = [] {
        sim::Pc pc = stagingkit::PlainWithMedium("A:\\");
        // Started from C:\SYSTEME the check is not made: the missing files only lower the count.
        stagingkit::PutMedium(pc, "C:\\SYSTEME", {"ZWEIWELT.DAT", "VORWORT.TXT", "LESEN.EXE"});
        return pc;
    };
    sim::Pc pc = pcWithSubset();
    stagingkit::SeamRun run;
    const sim::Outcome repeat = stagingkit::RunStaging(pc, "C:\\SYSTEME", "ENTER", &run);
    EXPECT_EQ(repeat.kind, Kind::Exited);
    EXPECT_EQ(repeat.status, zw::kLoopAgain);
    EXPECT_TRUE(probe::StartsWith(pc, 4, 13, "      >> ES WURDEN LEIDER NUR 5 INSTALLATIONSDATEIEN ERZEUGT.?  <<      "));
    EXPECT_TRUE(probe::StartsWith(pc, 4, 14, "                Die Installation mit ENTER wiederholen,"));
    EXPECT_TRUE(probe::StartsWith(pc, 4, 20, " ESC = Abbruch "));
    EXPECT_TRUE(probe::StartsWith(pc, 47, 20, " ENTER = Kopieren wiederholen"));
    EXPECT_EQ(probe::Attr(pc, 48, 20), 0x70);
    EXPECT_EQ(probe::Attr(pc, 46, 19), 0x70);  // black lines on grey

    sim::Pc gaveUp = pcWithSubset();
    EXPECT_EQ(stagingkit::RunStaging(gaveUp, "C:\\SYSTEME", "ESC", &run).status, 101);
    EXPECT_EQ(run.state->loopState, zw::kLoopGiveUp);
    EXPECT_TRUE(probe::StartsWith(gaveUp, 6, 3, kEndTitle));
}

// The low counts: without both optional files 6, still a success; when C:\ cannot
// be made current no copy is made and, without C:\SYSTEME, no INSTALL.BAT either: 0.
TEST(Staging, OptionalFilesMissingOrNoCopyAtAll) {
    sim::Pc pc = stagingkit::PlainWithMedium("A:\\", {"VORWORT.TXT", "LESEN.EXE"});
    EXPECT_EQ(stagingkit::RunStaging(pc, "A:\\", "").kind, Kind::KeysRanOut);
    EXPECT_TRUE(probe::StartsWith(pc, 4, 13, "   >> BEIM ERZEUGEN DER 6 INSTALLATIONSDATEIEN KEIN FEHLER GEFUNDEN <<  "));

    sim::Pc noC = stagingkit::PlainWithMedium("A:\\");
    noC.FailCall(sim::Service::ChangeDirectory, 1, zw::kErrPathNotFound);
    const kit::DiskSnapshot before = kit::TakeSnapshot(noC);
    stagingkit::SeamRun run;
    EXPECT_EQ(stagingkit::RunStaging(noC, "A:\\", "ENTER", &run).status, zw::kLoopAgain);
    EXPECT_TRUE(probe::StartsWith(noC, 4, 13, "      >> ES WURDEN LEIDER NUR 0 INSTALLATIONSDATEIEN ERZEUGT.?  <<"));
    EXPECT_TRUE(kit::ChangedExactly(before, kit::TakeSnapshot(noC)));
}

// A C: that takes no more (full, during a copy or while INSTALL.BAT is written) or no write at
// all (write-protected): the run ends with the MS-DOS error, no success screen, every target
// name holds its whole file or nothing, and no scratch file is left.
TEST(Staging, AFullOrWriteProtectedCEndsWithTheErrorAndLeavesNoPartTarget) {
    struct Case {
        const char* what;
        uint16_t status;
        unsigned clustersFree = 0;  // with a full C:
    };
    unsigned allCopies = 1;  // the clusters of C:\SYSTEME and of the seven staged files
    {
        sim::Pc pc = stagingkit::PlainWithMedium("A:\\");
        const unsigned cluster = pc.HostGeometry('C')->sectorsPerCluster * 512;
        for (const auto& file : kMedium)
            allCopies += static_cast<unsigned>((stagingkit::StagedBytes(file).size() + cluster - 1) / cluster);
    }
    const Case cases[] = {
        {"full after three copies", zw::kErrDiskFull, 3},
        {"full at INSTALL.BAT", zw::kErrDiskFull, allCopies},
        {"write-protected", zw::kErrWriteProtected},
    };
    for (const Case& c : cases) {
        sim::Pc pc = stagingkit::PlainWithMedium("A:\\");
        if (c.status == zw::kErrDiskFull)
            pc.SetFreeBytes('C', c.clustersFree * pc.HostGeometry('C')->sectorsPerCluster * 512);
        else
            pc.FailCall(sim::Service::CreateFile, 1, zw::kErrWriteProtected, true);
        const sim::Outcome out = stagingkit::RunStaging(pc, "A:\\", "");
        EXPECT_EQ(out.kind, Kind::Exited) << c.what;
        EXPECT_EQ(out.status, c.status) << c.what;
        EXPECT_FALSE(probe::StartsWith(pc, 4, 13, "   >> BEIM ERZEUGEN")) << c.what;
        unsigned whole = 0;
        for (const auto& file : kMedium) {
            const auto bytes = pc.HostReadFile(std::string("C:\\SYSTEME\\") + file.staged);
            if (!bytes) continue;
            EXPECT_EQ(*bytes, stagingkit::StagedBytes(file)) << c.what << ": " << file.staged;
            ++whole;
        }
        EXPECT_FALSE(pc.HostAttributes("C:\\SYSTEME\\INSTALL.BAT")) << c.what;
        EXPECT_FALSE(pc.HostAttributes("C:\\SYSTEME\\ANLAUFEN.$$$")) << c.what << ": the scratch file is gone";
        if (c.status == zw::kErrDiskFull) {
            EXPECT_EQ(whole, c.clustersFree == allCopies ? 7u : 2u) << c.what;
        }
    }
}

// What the staging leaves on C:, file by file, is the hand-built staged profile.
TEST(Staging, LeavesTheStagedProfile) {
    sim::Pc pc = stagingkit::PlainWithMedium("A:\\");
    EXPECT_EQ(stagingkit::RunStaging(pc, "A:\\", "ESC").status, 101);
    pc.TakeDisketteOut();
    sim::Pc staged;
    ASSERT_TRUE(sim::MakeProfile("staged", staged));
    EXPECT_TRUE(kit::ChangedExactly(kit::TakeSnapshot(staged), kit::TakeSnapshot(pc)));
}

}  // namespace
