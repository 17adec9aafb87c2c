// The pre-installer's quick machine test on the plain PC and on variations of it: the
// free-space check of a first installation, the start drive, the CONFIG.SYS warnings, the
// disk-cache notice, the main screen with its counts and keys, the test result and the
// information screens.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/cdrom_drives.h"
#include "preinstall/smartdrv_lines.h"
#include "tests/kit/changed_exactly.h"
#include "tests/quick_test_kit.h"

namespace {

using namespace quicktest;

// --- free space ------------------------------------------------------------------------------

void RamDriveD(sim::Pc& pc, uint16_t sectorsPerCluster) {
    Set(pc, "drive.D", "none");
    pc.AddDrive('D', sim::DriveGeometry{400'000'000, sectorsPerCluster, 512}, 300 * kMb);
}

// Windows 95 needs 120 decimal megabytes on C: or on D:; a RAM drive (one or two sectors per
// cluster) and a CD-ROM drive are neither C: nor D: and count in no total. The plain PC's C:
// has 419 MB, its D: 499 MB.
TEST(QuickTest, FreeSpaceOfAFirstInstallation) {
    struct Case {
        const char* what;
        uint32_t freeC, freeD;
        void (*prepare)(sim::Pc&);
        bool passes;
        const char* totals = nullptr;  // row 8 of the space screen
        const char* onD = nullptr;     // row 14
    };
    const Case cases[] = {
        {"119 MB on both", 119, 119, nullptr, false,
         "   GESAMTSPEICHER DER FESTPLATTEN  918 MB UND  238 MB SIND NOCH FREI.    ",
         "         AUF DEM FESTPLATTENLAUFWERK D:\\ SIND NOCH  119 MB FREI.         "},
        {"120 MB on D: alone", 119, 120, nullptr, true},
        {"120 MB on C: alone", 120, 0, nullptr, true},
        {"a RAM drive D: of two sectors per cluster", 119, 0, [](sim::Pc& pc) { RamDriveD(pc, 2); }, false,
         "   GESAMTSPEICHER DER FESTPLATTEN  419 MB UND  119 MB SIND NOCH FREI.    ",
         "         AUF DEM FESTPLATTENLAUFWERK D:\\ SIND NOCH    0 MB FREI.         "},
        {"a RAM drive D: of one sector per cluster", 119, 0, [](sim::Pc& pc) { RamDriveD(pc, 1); }, false,
         "   GESAMTSPEICHER DER FESTPLATTEN  419 MB UND  119 MB SIND NOCH FREI.    "},
        {"a CD-ROM drive D:", 119, 300, [](sim::Pc& pc) { Set(pc, "cdrom", "D"); }, false,
         "   GESAMTSPEICHER DER FESTPLATTEN  419 MB UND  119 MB SIND NOCH FREI.    ",
         "         AUF DEM FESTPLATTENLAUFWERK D:\\ SIND NOCH    0 MB FREI.         "},
        // An installation that has begun is not held up by the space it has used itself.
        {"NOTKENN.001 skips the check", 10, 10,
         [](sim::Pc& pc) { pc.HostWriteFile("C:\\SYSTEME\\NOTKENN.001", "x\r\n", 0x21); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sim::Pc pc = Plain();
        pc.SetFreeBytes('C', c.freeC * kMb);
        pc.SetFreeBytes('D', c.freeD * kMb);
        if (c.prepare) c.prepare(pc);
        EXPECT_EQ(Start(pc, "").kind, Kind::KeysRanOut);
        EXPECT_EQ(OnMainScreen(pc), c.passes);
        if (c.passes) continue;
        EXPECT_TRUE(probe::StartsWith(pc, 4, 8, c.totals)) << probe::Row(pc, 8);
        EXPECT_TRUE(probe::StartsWith(pc, 4, 13,
                                      "         AUF DEM FESTPLATTENLAUFWERK C:\\ SIND NOCH  119 MB FREI.         "))
            << probe::Row(pc, 13);
        if (c.onD) {
            EXPECT_TRUE(probe::StartsWith(pc, 4, 14, c.onD)) << probe::Row(pc, 14);
        }
        EXPECT_TRUE(probe::StartsWith(pc, 8, 16, "< ANZEIGE NOTIEREN, ESC DRÜCKEN UND FREIEN SPEICHER VORBEREITEN. >"));
        EXPECT_EQ(probe::Attr(pc, 8, 16), 0x4B) << "light cyan on the red frame";
    }

    sim::Pc pc = Plain();
    pc.SetFreeBytes('C', 100 * kMb);
    pc.SetFreeBytes('D', 100 * kMb);
    const sim::Outcome out = Start(pc, "ENTER ESC");
    EXPECT_EQ(out.kind, Kind::Exited);
    EXPECT_EQ(out.status, 101);
    EXPECT_TRUE(probe::StartsWith(pc, 6, 3, kEndTitle));
}

// With two or more CD-ROM drives only the first and the last letter are CD-ROM names; the
// ones between are judged like any drive.
TEST(QuickTest, CdRomNames) {
    struct Case {
        const char* drives;  // the cdrom setting
        const char* named;   // of C: to H:, the letters named
    };
    const Case cases[] = {{"none", ""}, {"E", "E"}, {"EF", "EF"}, {"EFG", "EG"}, {"D", "D"}};
    for (const Case& c : cases) {
        sim::Pc pc;
        Set(pc, "cdrom", c.drives);
        const zw::CdRomDrives cd = zw::FindCdRomDrives(pc);
        std::string named;
        for (char letter = 'C'; letter <= 'H'; ++letter)
            if (cd.Names(letter)) named += letter;
        EXPECT_EQ(named, c.named) << c.drives;
    }
}

// --- the start drive ---------------------------------------------------------------------------

// The plain PC with the installation medium in A: (a diskette holding SETUP), write-protected
// or not.
sim::Pc WithMedium(bool writeProtected) {
    sim::Pc pc = Plain();
    pc.PutDisketteIn("EMPTY");
    pc.HostMkdir("A:\\SETUP");
    if (writeProtected) Set(pc, "diskette", "write-protected");
    return pc;
}

// Started from a drive that the CD-ROM extension names from the start on (the simulated PC's
// CD-ROM drives hold no medium, so the run starts on an ordinary drive that becomes one).
sim::Outcome StartOnCdRom(sim::Pc& pc, const char* cdrom, char startDrive, const std::string& keys) {
    for (char letter = 'E'; letter <= 'G'; ++letter) pc.AddDrive(letter, {650'000'000, 4, 512}, 0);
    return Start(pc, keys, std::string(1, startDrive) + ":\\", [&pc, cdrom](zw::Machine& m) {
        Set(pc, "cdrom", cdrom);
        zw::RunAnlaufen(m);
    });
}

const std::string kStartDriveHeading = " >> BITTE STARTEN SIE DIE PROGRAMME NUR VON FESTPLATTE ODER DISKETTE. << ";
const std::string kFromCdRom = "  BITTE KOPIEREN SIE DAS PROGRAMM VON CD-ROM AUF EIN ANDERES LAUFWERK.!  ";

TEST(QuickTest, StartDrive) {
    struct Case {
        const char* what;
        std::function<sim::Outcome(sim::Pc&)> run;
        bool refused;       // the start-drive screen waits
        const char* row9 = "";  // its rows 9 and 12
        std::string row12 = {};
    };
    const auto fromMedium = [](bool writeProtected, const char* cwd, const char* keys) {
        return [=](sim::Pc& pc) {
            pc = WithMedium(writeProtected);
            return Start(pc, keys, cwd);
        };
    };
    const auto fromCdRom = [](const char* cdrom, char drive) {
        return [=](sim::Pc& pc) { return StartOnCdRom(pc, cdrom, drive, ""); };
    };
    const std::string protectedA = "      LAUFWERK A: IST RICHTIG, ABER DER SCHREISCHUTZ IST GEÖFFNET.    ";
    const Case cases[] = {
        {"a write-protected diskette", fromMedium(true, "A:\\", ""), true,
         "                  Sie haben vom Laufwerk A: gestartet.", protectedA},
        {"its subdirectory", fromMedium(true, "A:\\SETUP", ""), true,
         "                  Sie haben vom Laufwerk A: gestartet.", protectedA},
        {"space tests again", fromMedium(true, "A:\\", "SPACE"), true,
         "                  Sie haben vom Laufwerk A: gestartet.", protectedA},
        {"a writable diskette", fromMedium(false, "A:\\SETUP", ""), false},
        {"the only CD-ROM drive", fromCdRom("E", 'E'), true,
         "                  Sie haben vom Laufwerk E: gestartet.", kFromCdRom},
        {"the last of two", fromCdRom("EF", 'F'), true,
         "                  Sie haben vom Laufwerk F: gestartet.", kFromCdRom},
        {"the middle of three", fromCdRom("EFG", 'F'), false},
        {"the last of three", fromCdRom("EFG", 'G'), true,
         "                  Sie haben vom Laufwerk G: gestartet.", kFromCdRom},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sim::Pc pc;
        EXPECT_EQ(c.run(pc).kind, Kind::KeysRanOut);
        EXPECT_EQ(probe::StartsWith(pc, 4, 8, kStartDriveHeading), c.refused);
        EXPECT_EQ(OnMainScreen(pc), !c.refused);
        if (!c.refused) continue;
        EXPECT_TRUE(probe::StartsWith(pc, 4, 9, c.row9)) << probe::Row(pc, 9);
        EXPECT_TRUE(probe::StartsWith(pc, 4, 12, c.row12)) << probe::Row(pc, 12);
        EXPECT_TRUE(probe::StartsWith(pc, 47, 20, " LEERTASTE = Test wiederholen"));
    }
}

// The probe leaves the diskette and its current directory as they were; ESC ends the program.
TEST(QuickTest, StartDriveProbeLeavesNothing) {
    sim::Pc pc = WithMedium(false);
    const kit::DiskSnapshot before = kit::TakeSnapshot(pc);
    EXPECT_EQ(Start(pc, "", "A:\\SETUP").kind, Kind::KeysRanOut);
    EXPECT_TRUE(kit::ChangedExactly(before, kit::TakeSnapshot(pc)));
    char directory[64];
    ASSERT_TRUE(pc.GetCurrentDirectory(1, directory).ok());
    EXPECT_STREQ(directory, "SETUP");

    // A TX1 of the user's makes the probe fail, and stays: only a TX1 the probe made goes.
    sim::Pc own = WithMedium(false);
    own.HostMkdir("A:\\TX1");
    EXPECT_EQ(Start(own, "", "A:\\").kind, Kind::KeysRanOut);
    EXPECT_TRUE(probe::StartsWith(own, 4, 8, kStartDriveHeading));
    EXPECT_TRUE(own.HostAttributes("A:\\TX1").has_value());

    sim::Pc refused = WithMedium(true);
    const sim::Outcome out = Start(refused, "ESC", "A:\\");
    EXPECT_EQ(out.kind, Kind::Exited);
    EXPECT_EQ(out.status, 101);
    EXPECT_TRUE(probe::StartsWith(refused, 6, 3, kEndTitle));
    EXPECT_EQ(refused.CursorShape(), 0x0304);
}

// --- CONFIG.SYS ----------------------------------------------------------------------------------

// Only the exact upper- and lower-case names count, and not on a remark (R, r, ;), a menu
// line (M, m) or an echo (ECH, ech); a line that begins with a blank is active.
TEST(QuickTest, ActiveSmartdrvCalls) {
    struct Case {
        const char* line;
        bool active;
    };
    const Case cases[] = {
        {"DEVICE=C:\\DOS\\SMARTDRV.EXE /DOUBLE_BUFFER", true},
        {"device=c:\\dos\\smartdrv.exe", true},
        {" DEVICE=C:\\DOS\\SMARTDRV.EXE", true},
        {"INSTALL=C:\\DOS\\SMARTDRV.EXE", true},
        {"DEVICE=C:\\DOS\\SmartDrv.EXE", false},
        {"REM DEVICE=C:\\DOS\\SMARTDRV.EXE", false},
        {"rem device=c:\\dos\\smartdrv.exe", false},
        {"; SMARTDRV", false},
        {"MENUITEM=SMARTDRV", false},
        {"menuitem=smartdrv", false},
        {"ECHO SMARTDRV", false},
        {"echo smartdrv", false},
        {"Echo SMARTDRV", true},  // neither ECH nor ech
        {"DEVICE=C:\\DOS\\HIMEM.SYS", false},
        {"", false},
    };
    for (const Case& c : cases) {
        zw::Text text;
        text.AppendTruncating(c.line);
        zw::SmartdrvLine line(zw::StartFile::kConfigSys);
        line.Look(text);
        line.EndOfLine();
        EXPECT_EQ(!line.Prefix().empty(), c.active) << c.line;
    }
}

const std::string kSmartdrvHeading = "         >> WARNUNG VOR DEM SMARTDRV-AUFRUF IN DER CONFIG.SYS <<         ";
const std::string kDblspaceHeading = "        >> WARNUNG VOR DER FESTPLATTENKOMPRIMIERUNG DUBLESPACE <<        ";

// Each warning counts; ESC goes on to the next check and the main screen then shows the
// "<< ACHTUNG >>" box, ignores ENTER and lets "l" on the test result go on.
TEST(QuickTest, ConfigSysWarnings) {
    const std::string smartdrv = "FILES=30\r\nREM DEVICE=C:\\DOS\\SMARTDRV.EXE\r\nDEVICE=C:\\DOS\\SMARTDRV.EXE /DOUBLE_BUFFER\r\n";
    const std::string dblspace = "FILES=30\r\nREM DEVICE=C:\\DOS\\DBLSPACE.SYS /MOVE\r\n";
    const std::string both = "DEVICE=C:\\DOS\\DBLSPACE.SYS /MOVE\r\nDEVICE=C:\\DOS\\SMARTDRV.EXE\r\n";
    const std::string neither = "DEVICE=C:\\DOS\\DblSpace.sys\r\nDEVICE=C:\\DOS\\SmartDrv.exe\r\n";
    // The whole line counts, as in the proposal that puts REM in front of it.
    const std::string farOut =
        "FILES=30\r\nDEVICE=C:\\DOS\\HIMEM.SYS" + std::string(260, ' ') + "SMARTDRV\r\nBUFFERS=20\r\n";
    enum class Shows { Smartdrv, Dblspace, MainWithWarning, MainWithout, Staging };
    struct Case {
        const char* what;
        const std::string& config;
        const char* keys;
        Shows shows;
        const char* smartdrvLine = "3";
    };
    const Case cases[] = {
        {"SMARTDRV", smartdrv, "", Shows::Smartdrv},
        {"SMARTDRV, ESC", smartdrv, "ESC", Shows::MainWithWarning},
        {"SMARTDRV, help and back", smartdrv, "F1 ESC", Shows::Smartdrv},
        {"SMARTDRV, the proposal files and on", smartdrv, "ENTER ESC", Shows::MainWithWarning},
        {"SMARTDRV, ESC, ENTER ignored", smartdrv, "ESC ENTER", Shows::MainWithWarning},
        {"SMARTDRV, ESC, l on the test result", smartdrv, "ESC F2 l", Shows::Staging},
        {"DBLSPACE behind REM", dblspace, "", Shows::Dblspace},
        {"DBLSPACE, help and back", dblspace, "F1 ESC", Shows::Dblspace},
        {"DBLSPACE, ESC", dblspace, "ESC", Shows::MainWithWarning},
        {"DBLSPACE, then SMARTDRV", both, "ESC", Shows::Smartdrv, "2"},
        {"SMARTDRV past character 255", farOut, "", Shows::Smartdrv, "2"},
        {"both, ESC, ESC", both, "ESC ESC", Shows::MainWithWarning},
        {"mixed case names neither", neither, "", Shows::MainWithout},
        {"mixed case, ENTER starts", neither, "ENTER", Shows::Staging},
        {"no CONFIG.SYS", "", "ENTER", Shows::Staging},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sim::Pc pc = Plain();
        if (c.config.empty()) pc.HostRemove("C:\\CONFIG.SYS");
        else pc.HostWriteFile("C:\\CONFIG.SYS", c.config);
        const sim::Outcome out = Start(pc, c.keys);
        switch (c.shows) {
        case Shows::Smartdrv:
            EXPECT_TRUE(probe::StartsWith(pc, 4, 8, kSmartdrvHeading)) << probe::Row(pc, 8);
            EXPECT_TRUE(probe::StartsWith(pc, 4, 10, "   Der Eintrag SMARTDRV wurde in der CONFIG.SYS in Zeile "
                                          + std::string(c.smartdrvLine) + " gefunden."))
                << probe::Row(pc, 10);
            EXPECT_TRUE(probe::StartsWith(pc, 46, 21, " ENTER = DIESES PROBLEM LÖSEN. "));
            break;
        case Shows::Dblspace:
            EXPECT_TRUE(probe::StartsWith(pc, 4, 8, kDblspaceHeading)) << probe::Row(pc, 8);
            EXPECT_TRUE(probe::StartsWith(pc, 4, 10, "   Der Eintrag DBLSPACE wurde in der CONFIG.SYS in Zeile 2 gefunden."));
            EXPECT_TRUE(probe::StartsWith(pc, 4, 11, "   Zweiwelt darf nicht mit Dblspace installiert und gestartet werden."));
            EXPECT_TRUE(probe::StartsWith(pc, 5, 15, " Notieren Sie sich diese Meldung und drücken Sie danach die Esc-Taste. "));
            EXPECT_TRUE(probe::StartsWith(pc, 51, 20, " F1 = Installationshilfen "));
            break;
        case Shows::MainWithWarning:
        case Shows::MainWithout:
            EXPECT_EQ(out.kind, Kind::KeysRanOut);
            EXPECT_TRUE(OnMainScreen(pc));
            EXPECT_EQ(WarningBoxShown(pc), c.shows == Shows::MainWithWarning);
            if (c.shows == Shows::MainWithWarning) {
                EXPECT_EQ(probe::Attr(pc, 59, 19), 0x9C) << "the box blinks in light red";
            }
            break;
        case Shows::Staging:
            EXPECT_TRUE(WentOnToStaging(out, pc));
            break;
        }
        EXPECT_EQ(pc.KeysLeft(), 0u);
    }
}

// The checks read C:\CONFIG.SYS and give it its own attributes back, read-only, hidden or
// system as it was; nothing on the disk changes.
TEST(QuickTest, LeavesTheDiskAsItWas) {
    sim::Pc pc = Plain();
    pc.HostSetAttributes("C:\\CONFIG.SYS", 0x23);
    const kit::DiskSnapshot before = kit::TakeSnapshot(pc);
    EXPECT_EQ(Start(pc, "ESC").status, 101);
    EXPECT_TRUE(kit::ChangedExactly(before, kit::TakeSnapshot(pc)));
}

// --- the disk-cache notice ----------------------------------------------------------------------

TEST(QuickTest, DiskCacheNotice) {
    struct Case {
        const char* cache;
        const char* keys;
        const char* row10;  // nullptr: the main screen
    };
    const Case cases[] = {
        {"multiplex", "", "DAS PROGRAMM SMARTDRV WURDE ERKANNT UND STÖRT DIE INSTALLATION, DESHALB"},
        {"device", "", "EIN TSR PROGRAMM KANN DIE INSTALLATION STARK BEHINDERN, DESHALB PRÜFEN"},
        {"device", "ESC ENTER", "EIN TSR PROGRAMM KANN DIE INSTALLATION STARK BEHINDERN, DESHALB PRÜFEN"},
        // Only a hint: no warning, so ENTER is offered.
        {"multiplex", "SPACE", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cache) + " " + c.keys);
        sim::Pc pc = Plain();
        Set(pc, "smartdrv", c.cache);
        EXPECT_EQ(Start(pc, c.keys).kind, Kind::KeysRanOut);
        if (c.row10) {
            EXPECT_TRUE(probe::StartsWith(pc, 5, 10, c.row10)) << probe::Row(pc, 10);
            EXPECT_TRUE(probe::StartsWith(pc, 3, 8, "           ACHTUNG! EIN DATENTRÄGER-CACHE-PROGRAMM IST AKTIV."));
            EXPECT_TRUE(probe::StartsWith(pc, 25, 3, "FÜR DIE BETRIEBSSYSTEME MS-DOS UND WINDOWS-95"));
        } else {
            EXPECT_TRUE(OnMainScreen(pc));
            EXPECT_FALSE(WarningBoxShown(pc));
            EXPECT_TRUE(probe::StartsWith(pc, 60, 20, " ENTER = STARTEN"));
        }
    }
}

// --- the main screen and the test result --------------------------------------------------------

const std::string kDosOk = " C:\\DOS IST OK. ", kWindowsOk = " C:\\WINDOWS IST OK. ";
const std::string kPad(21, ' ');

// The findings as the test result's window (columns 20 to 76, rows 18 to 20) shows them,
// and the error count between "= " and ":".
TEST(QuickTest, TestResult) {
    struct Case {
        const char* what;
        void (*prepare)(sim::Pc&);
        char errors;
        std::string row18, row19, row20;
    };
    const std::string dos622 = " C:\\SYSTEME WIRD ANGELEGT.   MS-DOS 6.22 AKTIV IST OK.";
    const std::string noEarlier = " EINE ALTE ZWEIWELTINSTALLATION WURDE NICHT GEFUNDEN. OK";
    const Case cases[] = {
        {"the plain PC", [](sim::Pc&) {}, '0', kDosOk + kWindowsOk + kPad, dos622, noEarlier},
        // The MS-DOS of Windows 95: the finding runs one row on, under the last line.
        {"MS-DOS 7", [](sim::Pc& pc) { Set(pc, "dos-version", "7.10"); }, '1', kDosOk + kWindowsOk + kPad,
         " C:\\SYSTEME WIRD ANGELEGT.   WINDOWS-95 SCHON AKTIV FEHLE", noEarlier},
        {"a Windows 95 tree in C:\\WINDOWS", [](sim::Pc& pc) { pc.HostMkdir("C:\\WINDOWS\\COMMAND"); }, '1',
         kDosOk + " C:\\WINDOWS WIN-95. " + kPad, dos622, noEarlier},
        {"nothing of the old systems", [](sim::Pc& pc) {
             pc.HostRemove("C:\\DOS");
             pc.HostRemove("C:\\WINDOWS");
             Set(pc, "dos-version", "7.0");
         },
         '3', " C:\\DOS FEHLT ?  C:\\WINDOWS FEHLT ? " + kPad,
         " C:\\SYSTEME WIRD ANGELEGT.   WINDOWS-95 SCHON AKTIV FEHLE", noEarlier},
        {"C:\\SYSTEME alone", [](sim::Pc& pc) { pc.HostMkdir("C:\\SYSTEME"); }, '0', kDosOk + kWindowsOk + kPad,
         " C:\\SYSTEME GEFUNDEN OK.     MS-DOS 6.22 AKTIV IST OK.", noEarlier},
        {"a drive marker without a level", [](sim::Pc& pc) { pc.HostWriteFile("C:\\SYSTEME\\NOTKENN.CCC", "x"); },
         '0', kDosOk + kWindowsOk + kPad, " C:\\SYSTEME GEFUNDEN OK.     MS-DOS 6.22 AKTIV IST OK.", noEarlier},
        {"level 2", [](sim::Pc& pc) { pc.HostWriteFile("C:\\SYSTEME\\NOTKENN.002", "x"); }, '0',
         kDosOk + kWindowsOk + kPad, " C:\\SYSTEME GEFUNDEN OK.     MS-DOS 6.22 AKTIV IST OK.",
         " ZWEIWELT FÜR WINDOWS 95 WURDE SCHON EINMAL INSTALLIERT "},
        {"level 3 on C:", [](sim::Pc& pc) {
             pc.HostWriteFile("C:\\SYSTEME\\NOTKENN.003", "x");
             pc.HostWriteFile("C:\\SYSTEME\\NOTKENN.CCC", "x");
         },
         '0', kDosOk + kWindowsOk + kPad, " C:\\SYSTEME GEFUNDEN OK.     MS-DOS 6.22 AKTIV IST OK.",
         " ZWEIWELT FÜR WIN-95 WURDE SCHON MAL AUF C: INSTALLIERT "},
        {"level 1, both drive markers: D: wins", [](sim::Pc& pc) {
             pc.HostWriteFile("C:\\SYSTEME\\NOTKENN.001", "x");
             pc.HostWriteFile("C:\\SYSTEME\\NOTKENN.CCC", "x");
             pc.HostWriteFile("C:\\SYSTEME\\NOTKENN.DDD", "x");
         },
         '0', kDosOk + kWindowsOk + kPad, " C:\\SYSTEME GEFUNDEN OK.     MS-DOS 6.22 AKTIV IST OK.",
         " ZWEIWELT FÜR WIN-95 WURDE SCHON MAL AUF D: INSTALLIERT "},
    };
    const auto trimmed = [](std::string s) {
        while (!s.empty() && s.back() == ' ') s.pop_back();
        return s;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sim::Pc pc = Plain();
        c.prepare(pc);
        EXPECT_EQ(Start(pc, "F2").kind, Kind::KeysRanOut);
        ASSERT_TRUE(OnTestResult(pc));
        EXPECT_EQ(probe::Text(pc, 20, 18, 57), c.row18);
        EXPECT_EQ(trimmed(probe::Text(pc, 20, 19, 57)), trimmed(c.row19));
        EXPECT_EQ(trimmed(probe::Text(pc, 20, 20, 57)), trimmed(c.row20));
        EXPECT_EQ(probe::Char(pc, 18, 18), c.errors);
        EXPECT_EQ(probe::Attr(pc, 18, 18), c.errors == '0' ? 0x5E : 0xDF) << "yellow, or blinking white";
        EXPECT_TRUE(probe::StartsWith(pc, 4, 18, " TESTFEHLER = "));
        EXPECT_TRUE(probe::StartsWith(pc, 3, 24, "  ESC = ZUM STARTMENÜ."));
    }
}

// An error takes ENTER away: no ENTER label, the F2 label blinks and the bottom line points
// to it; "l" on the test result goes on all the same, ESC there comes back.
TEST(QuickTest, MainScreenWithAnError) {
    struct Case {
        const char* keys;
        bool wentOn;
        bool onMain;
    };
    const Case cases[] = {
        {"", false, true}, {"ENTER", false, true}, {"F2 ESC", false, true}, {"F2 x ENTER", false, false},
        {"F2 l", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        sim::Pc pc = Plain();
        Set(pc, "dos-version", "7.10");
        const sim::Outcome out = Start(pc, c.keys);
        EXPECT_EQ(WentOnToStaging(out, pc), c.wentOn);
        if (!c.onMain) continue;
        ASSERT_TRUE(OnMainScreen(pc));
        EXPECT_TRUE(probe::StartsWith(pc, 7, 16, ">Drücken Sie bitte die F2-Taste, denn es wurde ein Fehler gemeldet<"));
        EXPECT_FALSE(probe::StartsWith(pc, 60, 20, " ENTER = STARTEN"));
        EXPECT_EQ(probe::Attr(pc, 40, 19), 0x9B) << "blinking light cyan lines";
        EXPECT_EQ(probe::Attr(pc, 41, 20), 0x1E) << "yellow text";
    }

    sim::Pc clean = Plain();
    EXPECT_TRUE(WentOnToStaging(Start(clean, "ENTER"), clean));
}

// F1 opens the help where it speaks of the screen: the installation from line 48, a Windows
// 95 tree in C:\WINDOWS and the CONFIG.SYS warnings from line 24, the information from line 1.
TEST(QuickTest, HelpLines) {
    struct Case {
        const char* what;
        void (*prepare)(sim::Pc&);
        const char* keys;
        const char* firstShown;
    };
    const Case cases[] = {
        {"main screen", [](sim::Pc&) {}, "F1", "Hilfezeile 48"},
        {"main screen, Windows 95 tree", [](sim::Pc& pc) { pc.HostMkdir("C:\\WINDOWS\\COMMAND"); }, "F1",
         "Hilfezeile 24"},
        {"DBLSPACE warning", [](sim::Pc& pc) { pc.HostWriteFile("C:\\CONFIG.SYS", "DEVICE=DBLSPACE.SYS\r\n"); },
         "F1", "Hilfezeile 24"},
        {"SMARTDRV warning", [](sim::Pc& pc) { pc.HostWriteFile("C:\\CONFIG.SYS", "DEVICE=SMARTDRV.EXE\r\n"); },
         "F1", "Hilfezeile 24"},
        {"information", [](sim::Pc&) {}, "F3 SPACE SPACE", "Hilfezeile 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sim::Pc pc = Plain();
        WriteNumberedHelp(pc, "C:\\");
        c.prepare(pc);
        EXPECT_EQ(Start(pc, c.keys).kind, Kind::KeysRanOut);
        const std::string top = probe::Row(pc, 8);
        EXPECT_NE(top.find(std::string(c.firstShown) + " "), std::string::npos) << top;
    }

    // The F3 label does not stand beside the help.
    sim::Pc pc = Plain();
    Start(pc, "F1");
    EXPECT_EQ(probe::Text(pc, 3, 24, 17), std::string(17, ' '));
    // And the main screen comes back after it, whole.
    Start(pc, "F1 ESC");
    EXPECT_TRUE(OnMainScreen(pc));
    EXPECT_TRUE(probe::StartsWith(pc, 6, 24, "F3 =  LESEN"));
}

// --- the ends ------------------------------------------------------------------------------------

// ESC on the main screen ends through the end screen (101); on the information screens'
// note on the version with 100, the screen cleared; Space after the help goes back to the
// main screen. Ctrl-Break checking is off while the screens wait and on again at every end.
TEST(QuickTest, Ends) {
    struct Case {
        const char* keys;
        Kind kind;
        int status;
    };
    const Case cases[] = {
        {"ESC", Kind::Exited, 101},
        {"F3 SPACE ESC", Kind::Exited, 100},
        {"F3 SPACE SPACE ESC ESC", Kind::Exited, 100},
        {"F3 ESC ENTER", Kind::KeysRanOut, 0},  // screen one takes only the space bar
        {"F3 SPACE SPACE ESC SPACE", Kind::KeysRanOut, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        sim::Pc pc = Plain();
        Set(pc, "ctrl-break", "on");
        const sim::Outcome out = Start(pc, c.keys);
        EXPECT_EQ(out.kind, c.kind);
        if (c.kind == Kind::KeysRanOut) {
            EXPECT_FALSE(pc.GetCtrlBreak());
            continue;
        }
        EXPECT_EQ(out.status, c.status);
        EXPECT_TRUE(pc.GetCtrlBreak());
        EXPECT_EQ(pc.CursorShape(), 0x0304);
        if (c.status == 101) EXPECT_TRUE(probe::StartsWith(pc, 6, 3, kEndTitle));
        else EXPECT_EQ(sim::ScreenAsUtf8(pc.Screen()), std::string(25, '\n'));
    }

    sim::Pc back = Plain();
    Start(back, "F3 SPACE SPACE ESC SPACE");
    EXPECT_TRUE(OnMainScreen(back));
    sim::Pc screenOne = Plain();
    Start(screenOne, "F3 ESC ENTER");
    EXPECT_TRUE(probe::StartsWith(screenOne, 8, 25, "DIESEN TEXT LESEN UND MIT DER LEERTASTE NOCH EIN WICHTIGER HINWEIS."));
}

}  // namespace
