// The switcher started as "ZWEIWELT ZWEIWELT" (or by hand) on prepared and foreign disks:
// every way its start-up ends, with the exact screens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sim/pc.h"
#include "simulation/profiles/profiles.h"
#include "platform/sim/run.h"
#include "switcher/closing_screens.h"
#include "switcher/error_screens.h"
#include "switcher/hand_mode.h"
#include "switcher/switcher.h"
#include "switcher/zweiwelt.h"
#include "tests/kit/changed_exactly.h"
#include "tests/kit/sectors.h"
#include "tests/screen_probe.h"

namespace {

using Kind = sim::Outcome::Kind;

sim::Pc Profile(const char* name) {
    sim::Pc pc;
    EXPECT_TRUE(sim::MakeProfile(name, pc)) << name;
    return pc;
}

// A start changes nothing on the disk but the changes given.
sim::Outcome Start(sim::Pc& pc, std::string keys = "", std::string cwd = "C:\\",
                   std::string tail = " ZWEIWELT", const std::vector<kit::DiskChange>& changes = {}) {
    sim::RunOptions options;
    options.cwd = cwd;
    options.tail = tail;
    EXPECT_TRUE(sim::ParseKeys(keys, options.keys));
    const kit::DiskSnapshot before = kit::TakeSnapshot(pc);
    const sim::Outcome outcome = sim::RunProgram(pc, zw::RunZweiwelt, options);
    EXPECT_TRUE(kit::ChangedExactly(before, kit::TakeSnapshot(pc), changes));
    return outcome;
}

void ExpectExit(const sim::Outcome& out, uint8_t status) {
    EXPECT_EQ(out.kind, Kind::Exited);
    EXPECT_EQ(out.status, status);
}

// The closing frame: white double line on blue from (4,2), its title line in yellow on blue.
void ExpectClosingFrame(const sim::Pc& pc, int bottom, const std::string& title) {
    EXPECT_EQ(probe::Char(pc, 4, 2), 201);
    EXPECT_EQ(probe::Char(pc, 76, bottom), 188);
    EXPECT_EQ(probe::Attr(pc, 4, 2), 0x1F);
    EXPECT_EQ(probe::Text(pc, 6, 3, int(title.size()) - 1), title.substr(0, title.size() - 1));
    EXPECT_EQ(probe::Attr(pc, 6, 3), 0x1E);
    EXPECT_EQ(probe::Attr(pc, 1, 10), 0x07) << "light grey on black around it";
}

const std::string kFinalTitle = "                   <<<<<<<   PC-ZWEIWELT   >>>>>>>                  ";
const std::string kEndTitle = "                  <<<<<<<   PC-ZWEIWELT   >>>>>>>                  ";

// No key at the menu: after its countdown of 27.5 s on the machine's clock the boot goes on
// in the active system.
TEST(SwitcherStart, EverythingCompleteAndNoKeyKeepsTheSystem) {
    struct Case {
        const char* profile;
        const char* tail;
        const char* line;
    };
    const Case cases[] = {
        {"complete-dos", " ZWEIWELT", "       DER PC-START IM BETRIEBSSYSTEM MS-DOS WIRD FORTGESETZT.      "},
        {"complete-w95", " ZWEIWELT", "     DER PC-START IM BETRIEBSSYSTEM WINDOWS-95 WIRD FORTGESETZT.    "},
        {"complete-dos", " IRGENDWAS", "       DER PC-START IM BETRIEBSSYSTEM MS-DOS WIRD FORTGESETZT.      "},
    };
    for (const Case& c : cases) {
        sim::Pc pc = Profile(c.profile);
        ExpectExit(Start(pc, "", "C:\\", c.tail), 0);
        ExpectClosingFrame(pc, 5, kFinalTitle);
        EXPECT_EQ(probe::Text(pc, 6, 4, 68), c.line) << c.profile;
        EXPECT_EQ(probe::Attr(pc, 6, 4), 0x1F);
        EXPECT_EQ(pc.CursorShape(), 0x0304);
        EXPECT_EQ(pc.ClockMilliseconds(), 27'500u);
    }
}

const std::string kQuestion = "   SIE MÖCHTEN ZUM BETRIEBSSYSTEM WINDOWS-95 WECHSELN. ?";
const std::string kHelpQuestion = "   SIE MÖCHTEN NUN ZUM BETRIEBSSYSTEM MS-DOS WECHSELN. ?";
const std::string kEnterLabel = " ENTER = SYSTEMWECHSEL ";
const std::string kOverviewLabel = " LEERTASTE = ZUM BOOTMENÜ ";

// Started by hand under MS-DOS: the question's keys. ENTER opens the menu only without a disk
// cache; F2 shows the drive overview and its space bar the question again.
TEST(SwitcherStart, HandModeQuestionKeys) {
    struct Case {
        const char* keys;
        sim::Smartdrv cache;
        Kind kind;
        uint8_t status;       // when exited
        int headingRow;       // where kQuestion stands at the end, 0 = not on screen
        bool enterLabel;
        bool overview;
        const char* row13 = "";  // the question's row 13, or the closing screen's row 4
    };
    const char* kNoCache = "   Wenn Sie aber ZWEIWELT NICHT AUS WINDOWS heraus gestartet haben, ";
    const char* kCache = "   Das Datenträger-Cache-Programm SMARTDRV ist aktiv und würde beim ";
    const Case cases[] = {
        {"ESC", sim::Smartdrv::None, Kind::Exited, 101, 0, false, false},
        {"", sim::Smartdrv::None, Kind::KeysRanOut, 0, 9, true, false, kNoCache},
        // The menu ran out: the hand-mode line of the final screen.
        {"x F1 ENTER", sim::Smartdrv::None, Kind::Exited, 0, 0, false, false,
         "      DAS AKTUELLE BETRIEBSSYSTEM MS-DOS WIRD NICHT GEWECHSELT.     "},
        {"ENTER", sim::Smartdrv::Multiplex, Kind::KeysRanOut, 0, 9, false, false, kCache},
        {"ENTER ESC", sim::Smartdrv::Device, Kind::Exited, 101, 0, false, false},
        {"F2", sim::Smartdrv::None, Kind::KeysRanOut, 0, 0, false, true},
        {"F2 x SPACE", sim::Smartdrv::None, Kind::KeysRanOut, 0, 9, true, false, kNoCache},
    };
    for (const Case& c : cases) {
        sim::Pc pc = Profile("complete-dos");
        pc.settings().smartdrv = c.cache;
        const sim::Outcome out = Start(pc, c.keys, "C:\\", "");
        EXPECT_EQ(out.kind, c.kind) << c.keys;
        if (c.kind == Kind::Exited) {
            EXPECT_EQ(out.status, c.status) << c.keys;
        }
        EXPECT_EQ(probe::StartsWith(pc, 11, 9, kQuestion), c.headingRow == 9) << c.keys;
        EXPECT_EQ(probe::StartsWith(pc, 53, 19, kEnterLabel), c.enterLabel) << c.keys;
        EXPECT_EQ(probe::StartsWith(pc, 27, 24, kOverviewLabel), c.overview) << c.keys;
        if (*c.row13) {
            EXPECT_TRUE(probe::StartsWith(pc, 6, c.headingRow ? 13 : 4, c.row13)) << c.keys;
        }
        if (c.headingRow) {
            EXPECT_TRUE(probe::StartsWith(pc, 6, 11, "DIE WAHL DES BETRIEBSSYSTEMS SOLLTE SCHON BEIM START DES PC ERFOLGEN."));
        }
    }
}

// The question after a start check that left a status: no start leaves one under MS-DOS (the
// state screens clear it), so the screen is drawn directly. It offers only the drive test.
TEST(SwitcherStart, HandModeQuestionWithAStatus) {
    sim::Pc pc = Profile("complete-dos");
    sim::RunOptions options;
    ASSERT_TRUE(sim::ParseKeys("ENTER", options.keys));
    EXPECT_EQ(sim::RunProgram(pc, [](zw::Machine& machine) {
        zw::Switcher s(machine);
        using namespace zw::literals;
        s.versionText = "Version 1.2"_t;
        s.currentSystem = zw::kSystemMsDos;
        s.status = 1;
        (void)zw::ShowHandModeQuestion(s);
    }, options).kind, Kind::KeysRanOut) << "ENTER is no key here";
    EXPECT_TRUE(probe::StartsWith(pc, 6, 13, "   Da Sie aber ZWEIWELT gestartet haben können Sie mit der F2-Taste "));
    EXPECT_TRUE(probe::StartsWith(pc, 6, 14, "                      Ihre Festplatte überprüfen.                   "));
    EXPECT_FALSE(probe::StartsWith(pc, 53, 19, kEnterLabel));
    EXPECT_TRUE(probe::StartsWith(pc, 27, 19, " F2 = LAUFWERKTEST"));
}

// Started by hand under Windows 95: the help, from C:\ with status 0, from the Windows 95
// directory one row lower on grey with 111; both leave the cursor on for the prompt.
TEST(SwitcherStart, HandModeHelpUnderWindows95) {
    struct Case {
        const char* cwd;
        uint8_t status;
        int lower;
        const char* windows;  // light cyan, column 6
    };
    for (const Case& c : {Case{"C:\\", 0, 0, "         DAZU MÜSSEN SIE AUS WINDOWS-95 DIESE FENSTER ÖFFNEN."},
                          Case{"C:\\WIN-95", 111, 1, "      DAZU MÜSSEN SIE AUS WINDOWS-95 DIESE DREI FENSTER ÖFFNEN.."}}) {
        sim::Pc pc = Profile("complete-w95");
        ExpectExit(Start(pc, "", c.cwd, ""), c.status);
        EXPECT_TRUE(probe::StartsWith(pc, 11, 9 + c.lower, kHelpQuestion)) << probe::Row(pc, 9 + c.lower);
        EXPECT_TRUE(probe::StartsWith(pc, 25, 3 + 2 * c.lower, " DIE HILFE ZUM ZWEIWELTSTART AUS WINDOWS-95"));
        EXPECT_TRUE(probe::StartsWith(pc, 6, 12 + c.lower, c.windows));
        EXPECT_EQ(probe::Attr(pc, 6, 12 + c.lower), 0x4B);
        EXPECT_TRUE(probe::StartsWith(pc, 7, 15 + c.lower, "       Sie müssen nun das STARTMENÜ öffnen, BEENDEN wählen"));
        EXPECT_TRUE(probe::StartsWith(pc, 31, 17 + c.lower, "WINDOWS NEU STARTEN"));
        EXPECT_EQ(probe::Attr(pc, 31, 17 + c.lower), 0x4F);
        EXPECT_EQ(probe::Attr(pc, 1, 1), c.lower ? 0x7F : 0x10) << "grey screen or the pattern";
        EXPECT_EQ(pc.CursorShape(), 0x0304) << c.cwd;
    }
}

// The letter l leaves the prepared screen as if its wait had ended: the passes end.
TEST(SwitcherStart, PreparedWindows95StaysInMsDos) {
    for (const char* profile : {"prepared-c", "prepared-d"}) {
        sim::Pc pc = Profile(profile);
        ExpectExit(Start(pc, "l"), 100);
        ExpectClosingFrame(pc, 5, kEndTitle);
        EXPECT_EQ(probe::Text(pc, 6, 4, 67),
                  "              DER PC BLEIBT IM BETRIEBSSYSTEM MS-DOS.              ")
            << profile;
    }
}

TEST(SwitcherStart, StayScreenUnderWindows95) {
    sim::Pc pc = Profile("complete-w95");
    pc.HostRemove("C:\\WIN-95\\COMMAND");
    ExpectExit(Start(pc), 100);
    EXPECT_EQ(probe::Text(pc, 6, 4, 67),
              "            DER PC BLEIBT IM BETRIEBSSYSTEM WINDOWS-95.            ");
}

TEST(SwitcherStart, SwitchMarkerIsDeletedAndTheBootGoesOn) {
    struct Case {
        const char* profile;
        const char* line;
    };
    const Case cases[] = {
        {"complete-dos", "   PC-ZWEIWELT  STARTET NUN DAS GEWÜNSCHTE BETRIEBSSYSTEM MS-DOS   "},
        {"complete-w95", " PC-ZWEIWELT  STARTET NUN DAS GEWÜNSCHTE BETRIEBSSYSTEM WINDOWS 95 "},
    };
    for (const Case& c : cases) {
        sim::Pc pc = Profile(c.profile);
        pc.HostWriteFile("C:\\SYSTEME\\WECHSLE", "x\r\n", 0x21);  // read-only: attributes go first
        ExpectExit(Start(pc, "", "C:\\", " ZWEIWELT",
                         {{kit::DiskChange::Kind::Removed, "C:\\SYSTEME\\WECHSLE"}}),
                   100);
        EXPECT_EQ(probe::Char(pc, 4, 3), 201);
        EXPECT_EQ(probe::Char(pc, 76, 5), 188);
        EXPECT_EQ(probe::Text(pc, 6, 4, 67), c.line);
        EXPECT_EQ(probe::Attr(pc, 6, 4), 0x1F);
    }
}

// The menu's countdown runs out without a key and the system is kept.
TEST(SwitcherStart, SwitchMarkerThatCannotBeDeletedLeadsToTheMenu) {
    sim::Pc pc = Profile("complete-dos");
    pc.HostWriteFile("C:\\SYSTEME\\WECHSLE", "x\r\n");
    pc.FailCall(sim::Service::DeleteFile, 1, zw::kErrWriteProtected, true);
    ExpectExit(Start(pc), 0);
    EXPECT_TRUE(pc.HostAttributes("C:\\SYSTEME\\WECHSLE"));
    EXPECT_EQ(pc.ClockMilliseconds(), 27'500u);
    EXPECT_EQ(probe::Text(pc, 6, 3, 68), kFinalTitle.substr(0, 68));
}

// Error screens: the red window of rows 7 to 16, heading on row 8, ESC = Abbruch, then the
// end screen.
void ExpectErrorWindow(const sim::Pc& pc, const std::string& heading) {
    EXPECT_TRUE(probe::StartsWith(pc, 4, 8, heading)) << probe::Row(pc, 8);
    EXPECT_EQ(probe::Attr(pc, 4, 8), 0x4E);
    EXPECT_EQ(probe::Char(pc, 3, 7), 201);
    EXPECT_EQ(probe::Attr(pc, 3, 7), 0x4B);
    EXPECT_EQ(probe::Char(pc, 77, 16), 188);
    EXPECT_EQ(probe::Text(pc, 4, 20, 15), " ESC = Abbruch ");
    EXPECT_EQ(probe::Attr(pc, 4, 20), 0x4E);
    // Title frame and footer of the start check.
    EXPECT_EQ(probe::Text(pc, 11, 3, 11), "PC-ZWEIWELT");
    EXPECT_EQ(probe::Attr(pc, 11, 3), 0x4F);
    EXPECT_EQ(probe::Text(pc, 25, 3, 45), "FÜR DIE BETRIEBSSYSTEME MS-DOS UND WINDOWS-95");
    EXPECT_EQ(probe::Attr(pc, 25, 3), 0x4E);
    // The footer is centred on row 24: 51 characters from column 40 - 25.
    EXPECT_TRUE(probe::StartsWith(pc, 15, 24, "-  Version 1.2  Betriebssystemwechsel in Sekunden -"));
    EXPECT_EQ(probe::Attr(pc, 15, 24), 0x1B);
}

struct ErrorCase {
    const char* what;
    void (*prepare)(sim::Pc&);
    std::string heading;
    std::vector<std::string> body;  // rows 11 on, from column 4
};

sim::Pc ForCase(const ErrorCase& c) {
    sim::Pc pc = Profile("complete-dos");
    c.prepare(pc);
    return pc;
}

using kit::SectorWithText;

TEST(SwitcherStart, ErrorScreensWaitForEscAndEndWith101) {
    const ErrorCase cases[] = {
        {"unrecognised boot sector",
         [](sim::Pc& pc) { pc.WriteBootSector({}); },
         "         >>>>   FEHLER BEI DER BETRIEBSSYSTEMERKENNUNG   <<<<         ",
         {"Der Bootsektor wurde gelesen, aber Betriebssystem wurde nicht erkannt.",
          "         Dieses Programm läuft nur auf IBM-Kompatiblen PC."}},
        {"PC-DOS boot sector",
         [](sim::Pc& pc) { pc.WriteBootSector(SectorWithText("IBMBIO  COMIBMDOS  COM")); },
         "        >>>>   NICHT FÜR DIESES BETRIEBSSYSTEM GEEIGNET   <<<<        ",
         {"               Das erkannte Betriebssystem ist PC-DOS oder DR-DOS",
          "Für diesen PC benutzen Sie die falsche Version vom Programm Zweiwelt.!",
          "          Diese ZWEIWELT-Version ist nur für den Wechsel von",
          "      MS-DOS mit WINDOWS 3.1/3.11  zu  MS-WINDOWS 95 und zurück."}},
        {"OS/2 boot sector",
         [](sim::Pc& pc) { pc.WriteBootSector(SectorWithText("OS2LDR")); },
         "        >>>>   NICHT FÜR DIESES BETRIEBSSYSTEM GEEIGNET   <<<<        ",
         {"               Das erkannte Betriebssystem ist OS2"}},
        {"C:\\WINDOWS missing",
         [](sim::Pc& pc) { pc.HostRemove("C:\\WINDOWS"); },
         "          <<<<   FEHLER BEI DER VERZEICHNISERKENNUNG.   >>>>          ",
         {"Die Verzeichnisse C:\\DOS und C:\\WINDOWS wurden nach Daten durchsucht.!",
          "  Diese Verzeichnisse müssen die originalen Dateien enthalten, denn",
          "       diese Grunddatenstruktur ist Startbedingung für Zweiwelt."}},
        {"not installed",
         [](sim::Pc& pc) { pc.HostRemove("C:\\DOS-7"); },
         "          <<<<  ZWEIWELT WURDE NOCH NICHT INSTALLIERT.  >>>>          ",
         {"Zuerst müssen Sie Zweiwelt installieren und dann diese Datei starten.!",
          "        Die Zweiweltinstallation muss vor Windows 95 erfolgen.",
          "      Starten Sie vom Zweiwelt-Programm die Datei  ANLAUFEN.EXE !"}},
        {"Windows 95 in C:\\WINDOWS",
         [](sim::Pc& pc) { pc.HostWriteFile("C:\\WINDOWS\\COMMAND\\EDIT.COM", "x"); },
         "      <<<<  WINDOWS-95 IST SCHON IN C:\\WINDOWS INSTALLIERT  >>>>      ",
         {"Windows 95 wurde in den originalen Verzeichnissen bereits installiert.",
          "       Die Zweiweltinstallation kann nur vor Windows 95 erfolgen.",
          "    Windows 95 wieder deinstallieren und danach Zweiwelt installiern."}},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.what);
        sim::Pc pc = ForCase(c);
        EXPECT_EQ(Start(pc, "").kind, Kind::KeysRanOut);
        ExpectErrorWindow(pc, c.heading);
        EXPECT_EQ(probe::Char(pc, 4, 9), 205);
        EXPECT_EQ(probe::Attr(pc, 4, 9), 0x4B);
        for (size_t i = 0; i < c.body.size(); ++i) {
            EXPECT_TRUE(probe::StartsWith(pc, 4, int(11 + i), c.body[i])) << probe::Row(pc, int(11 + i));
            EXPECT_EQ(probe::Attr(pc, 5, int(11 + i)), 0x4F);
        }

        sim::Pc again = ForCase(c);
        ExpectExit(Start(again, "ENTER SPACE ESC"), 101);
    }
}

TEST(SwitcherStart, EndScreenAfterCancel) {
    sim::Pc pc = Profile("complete-dos");
    pc.WriteBootSector({});
    ExpectExit(Start(pc, "ESC"), 101);
    ExpectClosingFrame(pc, 6, kEndTitle);
    EXPECT_EQ(probe::Text(pc, 6, 4, 67), "   Der sekundenschnelle Betriebssystemwechsel auf einer Festplatte.");
    EXPECT_EQ(probe::Attr(pc, 6, 4), 0x1E);
    EXPECT_TRUE(probe::StartsWith(pc, 6, 5,
                                  std::string(" MS-DOS mit WINDOWS 3.1/3.11 ") + " <───────> " +
                                      "  zu WINDOWS 95 und zurück.  "));
    EXPECT_EQ(probe::Attr(pc, 6, 5), 0x2E);
    EXPECT_EQ(probe::Attr(pc, 36, 5), 0x1E);
    EXPECT_EQ(probe::Attr(pc, 46, 5), 0x2F);
    EXPECT_EQ(probe::Row(pc, 8), " ┌" + [] { std::string s; for (int i = 0; i < 76; ++i) s += "─"; return s; }() + "┐");
    EXPECT_EQ(probe::Row(pc, 9), " │" + std::string(76, ' ') + "│");
    EXPECT_TRUE(probe::StartsWith(pc, 1, 11, " └─"));
    EXPECT_EQ(probe::Attr(pc, 2, 8), 0x0F);
    EXPECT_EQ(pc.CursorColumn(), 0);
    EXPECT_EQ(pc.CursorRow(), 11);
    EXPECT_EQ(pc.CursorShape(), 0x0304);
}

TEST(SwitcherStart, StartDirectoryMustBeTheRootOfC) {
    struct Case {
        const char* profile;
        const char* cwd;
        const char* shown;
    };
    const Case cases[] = {
        {"complete-dos", "C:\\DOS", "C:\\DOS"},
        {"complete-dos", "D:\\", "D:\\"},
        {"complete-dos", "C:\\WIN-95", "C:\\WIN-95"},  // only Windows 95 gets the switch help
        // A directory too long for the window is cut before the frame, ".." for the rest.
        {"complete-dos", "C:\\VERZEICH.NIS\\MIT-EINE.M\\SEHR-LAN.GEN\\NAMEN",
         "C:\\VERZEICH.NIS\\MIT-EINE.M\\SEHR-LAN.GEN.."},
    };
    for (const Case& c : cases) {
        sim::Pc pc = Profile(c.profile);
        pc.HostMkdir(c.cwd);
        EXPECT_EQ(Start(pc, "", c.cwd).kind, Kind::KeysRanOut) << c.cwd;
        ExpectErrorWindow(pc, "    >>  BITTE STARTEN SIE DIE ZWEIWELT.EXE NUR IM VERZEICHNIS C:\\  <<    ");
        std::string line = std::string("        Aktuelles Verzeichnis = ") + c.shown;
        line.resize(73, ' ');
        EXPECT_EQ(probe::Text(pc, 4, 9, 73), line);
        EXPECT_EQ(probe::Char(pc, 77, 9), 186) << "the frame stands";
        EXPECT_EQ(probe::Attr(pc, 12, 9), 0x4C);
        EXPECT_EQ(probe::Char(pc, 4, 10), 205);
        EXPECT_TRUE(probe::StartsWith(pc, 4, 11, "         WENN SIE DIE DATEI ZWEIWELT.EXE DIREKT STARTEN MÖCHTEN,         "));
        EXPECT_TRUE(probe::StartsWith(pc, 4, 14, "          Bitte ESC drücken und die Datei nach C:\\ kopieren.!            "));
        sim::Pc again = Profile(c.profile);
        again.HostMkdir(c.cwd);
        ExpectExit(Start(again, "ESC", c.cwd), 101);
    }
}

TEST(SwitcherStart, StartedInTheWindows95DirectoryUnderWindows95) {
    // Both C:\WIN-95 and D:\WIN-95 (every profile has a D:): the current directory of the
    // current drive is read.
    for (const char* cwd : {"C:\\WIN-95", "D:\\WIN-95"}) {
        sim::Pc pc = Profile("complete-w95");
        pc.HostMkdir("D:\\WIN-95");
        ExpectExit(Start(pc, "", cwd, ""), 111);
    }
}

// The unknown-error screen ends with status 0 on ESC.
void UnknownErrorProgram(zw::Machine& machine) {
    zw::Switcher s(machine);
    using namespace zw::literals;
    s.versionText = "Version 1.2"_t;
    zw::ShowUnknownErrorScreen(s);
}

TEST(SwitcherStart, UnknownErrorScreen) {
    sim::Pc pc = Profile("complete-dos");
    sim::RunOptions options;
    EXPECT_EQ(sim::RunProgram(pc, UnknownErrorProgram, options).kind, Kind::KeysRanOut);
    ExpectErrorWindow(pc, "             <<<< EIN UNBEKANNTER FEHLER IST ENTSTANDEN >>>>            ");
    EXPECT_EQ(probe::Text(pc, 3, 9, 75), "║" + [] { std::string s; for (int i = 0; i < 73; ++i) s += "═"; return s; }() + "║")
        << "the double rule under the heading, as on every error screen";
    EXPECT_EQ(probe::Attr(pc, 4, 9), 0x4B);
    EXPECT_TRUE(probe::StartsWith(pc, 4, 11, "   Bitte die ZWEIWELT-NOTSTARTDISKETTE starten, und Fehler beseitigen.  "));
    ASSERT_TRUE(sim::ParseKeys("ESC", options.keys));
    ExpectExit(sim::RunProgram(pc, UnknownErrorProgram, options), 0);
}

// The start that ends on it: at the fifth Windows 95 start ENTER saves the data, but the saved
// boot sector cannot be written anew (the old one stays, so nothing counts as missing); the
// save's error stays in the status and the start check ends on the unknown-error screen.
TEST(SwitcherStart, UnknownErrorAfterTheBootSectorCouldNotBeSaved) {
    sim::Pc pc = Profile("complete-w95");
    pc.HostRemove("C:\\NOTKENN.003");
    pc.FailCall(sim::Service::CreateFile, 1, zw::kErrAccessDenied);  // BOOT-W95.───
    EXPECT_EQ(Start(pc, "ENTER", "C:\\", " ZWEIWELT",
                    {{kit::DiskChange::Kind::Added, "C:\\NOTKENN.003", 33},
                     {kit::DiskChange::Kind::Attributes, "C:\\SYSTEME\\BOOT-W95.\xC4\xC4\xC4", 32}})
                  .kind,
              Kind::KeysRanOut);
    ExpectErrorWindow(pc, "             <<<< EIN UNBEKANNTER FEHLER IST ENTSTANDEN >>>>            ");
    EXPECT_EQ(pc.KeysLeft(), 0u);
}

// The continue screen follows the space bar on a state screen.
TEST(SwitcherStart, ContinueScreen) {
    struct Case {
        zw::SystemCode system;
        const char* line;
    };
    const Case cases[] = {
        {zw::kSystemMsDos, "      DER PC-START IM BETRIEBSSYSTEM MS-DOS WIRD FORTGESETZT.      "},
        {zw::kSystemWindows95, "    DER PC-START IM BETRIEBSSYSTEM WINDOWS-95 WIRD FORTGESETZT.    "},
    };
    for (const Case& c : cases) {
        sim::Pc pc;
        ExpectExit(sim::RunProgram(pc, [&](zw::Machine& machine) {
            zw::Switcher s(machine);
            s.currentSystem = c.system;
            zw::ShowContinueScreen(s);
        }, {}), 100);
        ExpectClosingFrame(pc, 5, kEndTitle);
        EXPECT_TRUE(probe::StartsWith(pc, 6, 4, c.line));
        EXPECT_EQ(pc.CursorShape(), 0x0304);
    }
}

}  // namespace
