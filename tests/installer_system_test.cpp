// The installer's system test on small PCs built for each case: every error screen, the
// summary with its lines and count, the free space as counted (decimal megabytes, CD-ROM and
// RAM drives left out), and the result screen's drive question with its keys.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "installer/drive_choice.h"
#include "installer/einbauen.h"
#include "installer/installer.h"
#include "installer/system_check.h"
#include "platform/sim/pc.h"
#include "simulation/profiles/profiles.h"
#include "platform/sim/run.h"
#include "tests/kit/changed_exactly.h"
#include "tests/kit/sectors.h"
#include "tests/screen_probe.h"

namespace {

constexpr uint32_t kMb = 1'000'000;

// MS-DOS with its two trees on C: (420 MB) and D: (500 MB), the free space given in MB.
sim::Pc SmallPc(uint32_t freeC = 150, uint32_t freeD = 200) {
    sim::Pc pc;
    pc.AddDrive('C', sim::kProfileDriveC, 0);
    pc.AddDrive('D', sim::DriveGeometry{500'000'000, 16, 512}, 0);
    pc.HostWriteFile("C:\\DOS\\COMMAND.COM", "x");
    pc.HostWriteFile("C:\\WINDOWS\\WIN.COM", "x");
    pc.HostWriteFile("C:\\SYSTEME\\RATGEBER.TXT", "Hilfe\r\n");
    pc.WriteBootSector(sim::MsDosBootSector());
    pc.SetFreeBytes('C', freeC * kMb);  // whole clusters: at least the megabytes given
    pc.SetFreeBytes('D', freeD * kMb);
    return pc;
}

sim::Outcome RunInstaller(sim::Pc& pc, const char* keys, const sim::ProgramEntry& program = zw::RunEinbauen) {
    sim::RunOptions options;
    options.cwd = "C:\\SYSTEME";
    options.tail = " D D";
    EXPECT_TRUE(sim::ParseKeys(keys, options.keys, &options.swaps)) << keys;
    return sim::RunProgram(pc, program, options);
}

std::string Trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

bool ScreenShows(const sim::Pc& pc, const std::string& text) {
    return sim::ScreenAsUtf8(pc.Screen()).find(text) != std::string::npos;
}

void WindowsInstalledOver(sim::Pc& pc) { pc.HostWriteFile("C:\\WINDOWS\\COMMAND\\EDIT.COM", "x"); }
void PreparedOn(sim::Pc& pc, char drive) {
    pc.HostMkdir(std::string(1, drive) + ":\\DOS-7");
    pc.HostMkdir(std::string(1, drive) + ":\\WIN-95");
}

const char* const kSystemUnrecognised = "DIESES BETRIEBSSYSTEM WURDE VOM INSTALLATIONSPROGRAMM NICHT ERKANNT.";
const char* const kSystemForeign = "DIESE ZWEIWELTVERSION IST NICHT FÜR DIESES BETRIEBSSYSTEM GEEIGNET..";
const char* const kSystemWindows95 = "WINDOWS 95 IST AKTIV, ABER DIE INSTALLATION LÄUFT NUR UNTER MS-DOS..";
const char* const kDirsBase = "DIE GRUNDVERZEICHNISSE C:\\DOS UND C:\\WINDOWS SIND STARTBEDINGUNG....";
const char* const kDirsWindows95 = "INSTALLATION NUR AUS DOS, WINDOWS 95 MUSS ERST DEINSTALLIERT WERDEN.";
const char* const kDirsPrepared = "NUN ERST WINDOWS-95 INSTALLIEREN, ODER DIE NOTSTARTDISKETTE STARTEN.";
const char* const kDirsSetUp = "ZWEIWELT SCHON INSTALLIERT, DIE NOTSTART.EXE ODER NOTSTARTDISKETTE..";
const char* const kSpaceLow = "AUF DER FESTPLATTE IST ZU WENIG FREI, BEDARF AUF C: ODER D: 120 MB..";
const char* const kSpaceSmall = "DIE PLATTE IST ZU KLEIN, DA HILFT LEIDER NUR EINE NEUE FESTLATTE....";

// Each case: the first screen shown (its heading at row 8 and one of its lines), then the
// summary after the space bar on every screen.
TEST(InstallerSystemTest, ErrorScreensAndTheSummary) {
    struct Case {
        const char* what;
        std::function<void(sim::Pc&)> prepare;
        const char* heading;  // row 8, at its column
        int headingColumn;
        const char* line;     // somewhere on the first screen
        std::array<const char*, 3> summary;  // "" for a screen not shown
    };
    const Case cases[] = {
        {"sector not recognised", [](sim::Pc& pc) { pc.WriteBootSector(kit::SectorWithText("")); },
         "> FEHLER BEI DER BETRIEBSSYSTEMERKENNUNG <", 19,
         "Der Bootsektor wurde gelesen, aber Betriebssystem wurde nicht erkannt.",
         {kSystemUnrecognised, "", ""}},
        {"PC-DOS sector (code 3)",
         [](sim::Pc& pc) { pc.WriteBootSector(kit::SectorWithText("IBMBIO  COMIBMDOS  COM")); },
         "> NICHT FÜR DIESES BETRIEBSSYSTEM. <", 22, "Kennung: 3", {kSystemForeign, "", ""}},
        {"Windows 95 running, nothing saved",
         [](sim::Pc& pc) { pc.WriteBootSector(sim::Windows95BootSector()); },
         "> WINDOWS 95 IST AUF DIESEM PC INSTALLIERT UND GESTARTET <", 11,
         "  Die Datensicherung muss vor der Windows 95 installation erfolgen.!",
         {kSystemWindows95, "", ""}},
        {"Windows 95 running over prepared trees",
         [](sim::Pc& pc) {
             pc.WriteBootSector(sim::Windows95BootSector());
             PreparedOn(pc, 'C');
         },
         "> WINDOWS 95 IST AUF DIESEM PC INSTALLIERT UND GESTARTET <", 11,
         "  Sie müssen mit ZWEIWELT in das Betriebssystem MS-DOS wechseln und ",
         {kSystemWindows95, kDirsPrepared, ""}},
        {"C:\\WINDOWS missing", [](sim::Pc& pc) { pc.HostRemove("C:\\WINDOWS"); },
         ">> FEHLER BEI DER VERZEICHNISERKENNUNG. <<", 19,
         "  Diese Verzeichnisse müssen die originalen Dateien enthalten, denn",
         {"", kDirsBase, ""}},
        {"Windows 95 set up in C:\\WINDOWS", WindowsInstalledOver,
         ">>>> WINDOWS 95 IST SCHON INSTALLIERT <<<<", 19,
         "    ZWEIWELT muss schon vor der Windows 95 Installation gestartet", {"", kDirsWindows95, ""}},
        {"prepared on C:", [](sim::Pc& pc) { PreparedOn(pc, 'C'); },
         ">>>>> ZWEIWELT IST AUF C:\\ SCHON INSTALLIERT <<<<<", 15,
         " INSTALLIEREN SIE DOCH ERST WINDOWS-95 UND STARTEN SIE DANN ZWEIWELT.",
         {"", kDirsPrepared, ""}},
        {"prepared on C: and on D: names D:",
         [](sim::Pc& pc) {
             PreparedOn(pc, 'C');
             PreparedOn(pc, 'D');
         },
         ">>>>> ZWEIWELT IST AUF D:\\ SCHON INSTALLIERT <<<<<", 15,
         "            in den entspechenden Verzeichnissen gefunden.", {"", kDirsPrepared, ""}},
        {"Windows 95 set up in D:\\WIN-95",
         [](sim::Pc& pc) {
             PreparedOn(pc, 'D');
             pc.HostWriteFile("D:\\WIN-95\\COMMAND\\EDIT.COM", "x");
         },
         ">> ZWEIWELT UND WINDOWS-95 SIND AUF C:\\ SCHON INSTALLIERT <<", 10,
         "   Die Neuinstallation ist nur in der alten Datenstruktur möglich.", {"", kDirsSetUp, ""}},
        {"too little free, 300 MB of disks or more",
         [](sim::Pc& pc) {
             pc.SetFreeBytes('C', 60 * kMb);
             pc.SetFreeBytes('D', 50 * kMb);
         },
         ">> AUF DER FESTPLATTE IST ZU WENIG FREIER SPEICHERPLATZ <<", 11,
         "   Bei 918 MB Gesamtspeicher können sicher dafür Platz schaffen,", {"", "", kSpaceLow}},
        {"enough free in all, not on one drive",
         [](sim::Pc& pc) {
             pc.SetFreeBytes('C', 100 * kMb);
             pc.SetFreeBytes('D', 100 * kMb);
         },
         ">> AUF DER FESTPLATTE IST ZU WENIG FREIER SPEICHERPLATZ <<", 11,
         "            und Programme in andere Laufwerke kopieren.!", {"", "", kSpaceLow}},
        {"three screens",
         [](sim::Pc& pc) {
             pc.WriteBootSector(kit::SectorWithText(""));
             pc.HostRemove("C:\\DOS");
             pc.SetFreeBytes('C', 10 * kMb);
             pc.SetFreeBytes('D', 10 * kMb);
         },
         "> FEHLER BEI DER BETRIEBSSYSTEMERKENNUNG <", 19, "Kennung: 0",
         {kSystemUnrecognised, kDirsBase, kSpaceLow}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sim::Pc pc = SmallPc();
        c.prepare(pc);
        const kit::DiskSnapshot before = kit::TakeSnapshot(pc);
        EXPECT_EQ(RunInstaller(pc, "").kind, sim::Outcome::Kind::KeysRanOut);
        EXPECT_TRUE(kit::ChangedExactly(before, kit::TakeSnapshot(pc))) << "no check writes";
        EXPECT_TRUE(probe::StartsWith(pc, c.headingColumn, 8, c.heading)) << probe::Row(pc, 8);
        EXPECT_TRUE(ScreenShows(pc, c.line)) << sim::ScreenAsUtf8(pc.Screen());
        EXPECT_TRUE(probe::StartsWith(pc, 10, 15, " Dieses Testergebnis notieren und den PC-Test fortsetzen.! "));

        std::string spaces;
        int screens = 0;
        for (const char* line : c.summary)
            if (*line) {
                spaces += "SPACE ";
                ++screens;
            }
        sim::Pc again = SmallPc();
        c.prepare(again);
        EXPECT_EQ(RunInstaller(again, spaces.c_str()).kind, sim::Outcome::Kind::KeysRanOut);
        EXPECT_TRUE(probe::StartsWith(again, 13, 9, " " + std::to_string(screens) +
                                                        " FEHLER WURDEN BEIM ZWEIWELTTEST DIESES PC GEFUNDEN."))
            << probe::Row(again, 9);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Trimmed(probe::Text(again, 7, 11 + i, 70)), c.summary[i]) << "summary line " << i;
    }
}

// The drive comes from the result screen: a question while both drives have 120 MB, else
// the one that has; ESC, N and F1 start the screen over. drive "" when the keys ran out.
TEST(InstallerSystemTest, DriveChoice) {
    struct Case {
        uint32_t freeC, freeD;
        const char* keys;
        const char* drive;
    };
    const Case cases[] = {
        {130, 130, "C J ENTER", "C:"},
        {130, 130, "d j ENTER", "D:"},
        {130, 130, "C N D J ENTER", "D:"},   // N: the question again
        {130, 130, "C ESC D J ENTER", "D:"},
        {130, 130, "ESC C J ESC D J ENTER", "D:"},  // ESC at the question and after it
        {130, 130, "C J F1 ESC D J ENTER", "D:"},   // the help, then the question again
        {130, 130, "X ENTER C J ENTER", "C:"},      // other keys do nothing
        {120, 50, "ENTER", "C:"},                   // exactly 120 MB: no question
        {50, 130, "ENTER", "D:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.freeC) + "/" + std::to_string(c.freeD) + " " + c.keys);
        sim::Pc pc = SmallPc(c.freeC, c.freeD);
        std::string drive;
        const auto program = [&](zw::Machine& m) {
            zw::Installer in(m);
            zw::RunSystemTest(in);
            zw::RunDriveChoice(in);
            drive.assign(in.drive.data(), in.drive.size());
            m.Exit(0);
        };
        EXPECT_EQ(RunInstaller(pc, c.keys, program).kind, sim::Outcome::Kind::Exited);
        EXPECT_EQ(drive, c.drive);
        EXPECT_EQ(pc.KeysLeft(), 0u);
    }
}

// What the screens of the choice show: the question with both drives' space, the
// confirmation, and the chosen drive with its room.
TEST(InstallerSystemTest, ResultScreens) {
    sim::Pc pc = SmallPc(130, 140);
    pc.HostMkdir("C:\\WINDOWS\\COMMAND");  // empty: no Windows 95 in C:\WINDOWS
    pc.SetFreeBytes('C', 130 * kMb);
    RunInstaller(pc, "");
    EXPECT_TRUE(probe::StartsWith(pc, 19, 8, ">> KEIN FEHLER BEIM SYSTEMTEST GEFUNDEN <<"));
    EXPECT_TRUE(probe::StartsWith(pc, 6, 9, " Betriebssystem: MS-DOS     Ver: 6.22     Kennung: 5     Gr : VGA   "));
    EXPECT_TRUE(probe::StartsWith(pc, 6, 12, "   Laufwerk C: hat 130 MB frei und Laufwerk D: hat 140 MB frei."));
    EXPECT_EQ(probe::Attr(pc, 10, 15), 0x1E) << "yellow on blue";

    sim::Pc confirm = SmallPc(130, 140);
    RunInstaller(confirm, "D");
    EXPECT_TRUE(probe::StartsWith(confirm, 5, 15, " Sie möchten für WINDOWS 95 das Laufwerk D: vorbereiten,  ( J / N )  ? "));

    sim::Pc chosen = SmallPc(130, 140);
    RunInstaller(chosen, "D J");
    EXPECT_TRUE(probe::StartsWith(chosen, 5, 11, "WINDOWS 95 benötigt mindestens 120 MB und Laufwerk D: hat 140 MB frei."));
    EXPECT_TRUE(probe::StartsWith(chosen, 5, 15, "      des 2. Betriebssystemes WINDOWS 95 auf Festplattenlaufwerk D:    "));
    EXPECT_TRUE(probe::StartsWith(chosen, 55, 20, " ENTER = installieren "));
}

// Free space in millions of bytes; a CD-ROM drive and a RAM drive (two sectors per cluster)
// do not count. The simulated CD-ROM drive has no medium, so the count also stops there.
TEST(InstallerSystemTest, FreeSpaceCountsHardDisksOnly) {
    sim::Pc ram = SmallPc(100, 10);
    ram.AddDrive('E', sim::DriveGeometry{64'000'000, 2, 512}, 0);
    ram.SetFreeBytes('E', 60 * kMb);
    RunInstaller(ram, "");
    EXPECT_TRUE(probe::StartsWith(ram, 5, 9, " Platten gesamt: 110 MB frei   Auf C:  100 MB frei  Auf D:   10 MB frei"))
        << probe::Row(ram, 9);

    sim::Pc cd = SmallPc(100, 200);
    cd.settings().cdromFirst = 'D';
    cd.settings().cdromCount = 1;
    RunInstaller(cd, "");
    EXPECT_TRUE(probe::StartsWith(cd, 5, 9, " Platten gesamt: 100 MB frei   Auf C:  100 MB frei "))
        << probe::Row(cd, 9);
    EXPECT_EQ(probe::Text(cd, 56, 9, 8), "        ") << "no D: while it is the CD-ROM drive";
}

// DBLSPACE.SYS named in CONFIG.SYS, even behind REM: only the help and ESC are offered.
TEST(InstallerSystemTest, DblspaceWarning) {
    for (const char* keys : {"", "SPACE ENTER", "F1 ESC", "ESC"}) {
        sim::Pc pc = SmallPc();
        pc.HostWriteFile("C:\\CONFIG.SYS", "FILES=30\r\nREM DEVICE=C:\\DOS\\DBLSPACE.SYS /MOVE\r\n");
        const sim::Outcome out = RunInstaller(pc, keys);
        SCOPED_TRACE(keys);
        if (std::string(keys) == "ESC") {
            EXPECT_EQ(out.status, 101);
            continue;
        }
        EXPECT_EQ(out.kind, sim::Outcome::Kind::KeysRanOut);
        EXPECT_TRUE(probe::StartsWith(pc, 4, 10, "   Der Eintrag DBLSPACE wurde in der CONFIG.SYS in Zeile 2 gefunden."));
        EXPECT_TRUE(probe::StartsWith(pc, 4, 11, "   Zweiwelt darf nicht mit Dblspace installiert und gestartet werden."));
    }
}

// ESC on an error screen and on the summary ends with the end screen and status 101.
TEST(InstallerSystemTest, EscEnds) {
    for (const char* keys : {"ESC", "SPACE ESC", "SPACE F1 ESC ESC"}) {
        sim::Pc pc = SmallPc();
        pc.HostRemove("C:\\DOS");
        const sim::Outcome out = RunInstaller(pc, keys);
        EXPECT_EQ(out.kind, sim::Outcome::Kind::Exited) << keys;
        EXPECT_EQ(out.status, 101) << keys;
        EXPECT_TRUE(probe::StartsWith(pc, 6, 3, "      INSTALLATIONSPROGRAMM MIT DATENSICHERUNG FÜR PC-ZWEIWELT ")) << keys;
    }
}

}  // namespace
