// The repair program's start sequence and the keys of its status screen: each way it goes on
// or ends, with its screen; none of them changes the disk.
#include <gtest/gtest.h>

#include <string>

#include "tests/kit/changed_exactly.h"
#include "tests/repair_kit.h"

namespace {

using namespace repairkit;
using Kind = sim::Outcome::Kind;

const std::string kEndTitle = " >>  SCHNELLE DATENREPARATUR UND DEINSTALLATION FÜR PC-ZWEIWELT.  <<";
const std::string kStatusHeader = "   DER BESTAND DER GESICHERTEN SYSTEMDATEIEN IM VERZEICHNIS ";

void Set(sim::Pc& pc, const char* key, const char* value) {
    std::string error;
    ASSERT_TRUE(pc.ApplySetting(key, value, error)) << error;
}

struct StartCase {
    const char* name;
    const char* profile;
    const char* cwd;
    void (*prepare)(sim::Pc&);
    const char* keys;
    Kind kind;
    int row;            // a row of the screen left, from column 4 unless col says otherwise
    int column;
    const char* text;
};

void Nothing(sim::Pc&) {}
void CacheDevice(sim::Pc& pc) { Set(pc, "smartdrv", "device"); }
void CacheMultiplex(sim::Pc& pc) { Set(pc, "smartdrv", "multiplex"); }
void RescueFloppy(sim::Pc& pc) { InsertRescueFloppy(pc); }
void ProtectedFloppy(sim::Pc& pc) {
    InsertRescueFloppy(pc);
    Set(pc, "diskette", "write-protected");
}
void Dblspace(sim::Pc& pc) {
    pc.HostWriteFile("C:\\CONFIG.SYS", "FILES=30\r\nDEVICE=C:\\DOS\\DBLSPACE.SYS /MOVE\r\n");
}

TEST(RepairStart, EachCheckAndKey) {
    const StartCase cases[] = {
        {"cache device, ESC", "prepared-c", "C:\\SYSTEME", CacheDevice, "ESC", Kind::Exited, 3, 6, kEndTitle.c_str()},
        {"cache device", "prepared-c", "C:\\SYSTEME", CacheDevice, "", Kind::KeysRanOut, 10, 4,
         "      Ein TSR Programm wie SMARTDRV wird die Datenreparatur oder     "},
        {"cache multiplex", "prepared-c", "C:\\SYSTEME", CacheMultiplex, "", Kind::KeysRanOut, 10, 4,
         "   DAS AKTIVE DATENTRÄGER-CACHE-PROGRAMM SMARTDRV WURDE ERKANNT UND  "},
        {"cache, Space goes on", "prepared-c", "C:\\SYSTEME", CacheDevice, "SPACE", Kind::KeysRanOut, 8, 4,
         kStatusHeader.c_str()},
        {"root of C:", "prepared-c", "C:\\", Nothing, "", Kind::KeysRanOut, 8, 4,
         "        >> DIESE DATEI WIRD IM FALSCHEN VERZEICHNIS GESTARTET. <<        "},
        {"C:\\DOS", "prepared-c", "C:\\DOS", Nothing, "ESC", Kind::Exited, 3, 6, kEndTitle.c_str()},
        {"wrong place's hint", "prepared-c", "C:\\DOS", Nothing, "", Kind::KeysRanOut, 14, 24,
         "> NUR A:\\SYSTEME ODER C:\\SYSTEME <"},
        {"floppy root", "prepared-c", "A:\\", RescueFloppy, "", Kind::KeysRanOut, 8, 64, "A:\\"},
        {"write-protected", "prepared-c", "A:\\", ProtectedFloppy, "", Kind::KeysRanOut, 11, 4,
         "     BITTE DEN SCHREIBSCHUTZ DER DISKETTE IM LAUFWERK A: SCHLIESSEN.     "},
        // Space tests again from the start.
        {"write-protected, Space", "prepared-c", "A:\\SYSTEME", ProtectedFloppy, "SPACE", Kind::KeysRanOut, 8, 4,
         "     >> DIE ZWEIWELT-NOTSTARTDISKETTE KANN NICHT GETESTET WERDEN. <<     "},
        {"write-protected, ESC", "prepared-c", "A:\\SYSTEME", ProtectedFloppy, "ESC", Kind::Exited, 3, 6,
         kEndTitle.c_str()},
        {"DoubleSpace", "prepared-c", "C:\\SYSTEME", Dblspace, "", Kind::KeysRanOut, 10, 4,
         "   Der Eintrag DBLSPACE wurde in der CONFIG.SYS in Zeile 2 gefunden."},
        {"DoubleSpace's own line", "prepared-c", "C:\\SYSTEME", Dblspace, "", Kind::KeysRanOut, 13, 4,
         "  Konfigurationsdatei Config.sys, denn dieser Eintrag hält Notstart an."},
        // F1 opens the help text and comes back to the warning.
        {"DoubleSpace, help", "prepared-c", "C:\\SYSTEME", Dblspace, "F1 ESC", Kind::KeysRanOut, 11, 4,
         "          Notstart darf nicht mit Dblspace gestartet werden."},
        {"DoubleSpace, ESC", "prepared-c", "C:\\SYSTEME", Dblspace, "ESC", Kind::Exited, 3, 6, kEndTitle.c_str()},
        // The status screen's keys.
        {"pre-test at start", "complete-dos", "C:\\SYSTEME", Nothing, "", Kind::KeysRanOut, 20, 30,
         " LEERTASTE = WEITER "},
        {"ESC leaves through the pre-test", "complete-dos", "C:\\SYSTEME", Nothing, "SPACE ESC", Kind::KeysRanOut,
         20, 4, " ESC = Abbruch "},
        {"ESC, ESC", "complete-dos", "C:\\SYSTEME", Nothing, "SPACE ESC ESC", Kind::Exited, 3, 6, kEndTitle.c_str()},
        {"ESC without a tree installed", "prepared-c", "C:\\SYSTEME", Nothing, "ESC", Kind::Exited, 3, 6,
         kEndTitle.c_str()},
        {"l", "prepared-c", "C:\\SYSTEME", Nothing, "l", Kind::Exited, 3, 6, kEndTitle.c_str()},
        {"Alt-F5", "prepared-c", "C:\\SYSTEME", Nothing, "ALT-F5", Kind::Exited, 3, 6, kEndTitle.c_str()},
        {"F1, then the status again", "prepared-c", "C:\\SYSTEME", Nothing, "F1 ESC", Kind::KeysRanOut, 8, 4,
         kStatusHeader.c_str()},
        {"other keys ignored", "prepared-c", "C:\\SYSTEME", Nothing, "ENTER x F2 L", Kind::KeysRanOut, 20, 4,
         " F5 = Alle Zweiweltdaten erneuern"},
        {"ESC from the floppy", "prepared-c", "A:\\SYSTEME", RescueFloppy, "ESC", Kind::Exited, 3, 11,
         ">> ANLEITUNG ZUR DATEIREPARATUR IN DER DOS-BEFEHLSEBENE. <<"},
        {"from the floppy's root too", "prepared-c", "A:\\", RescueFloppy, "ESC", Kind::Exited, 13, 1,
         "───────────────────────>Befehl eingeben und Enter<──────────────────────────┐"},
        {"floppy's ESC key", "prepared-c", "A:\\SYSTEME", RescueFloppy, "", Kind::KeysRanOut, 23, 4,
         " ESC = Zur DOS "},
    };
    for (const StartCase& c : cases) {
        sim::Pc pc = Profile(c.profile);
        c.prepare(pc);
        const kit::DiskSnapshot before = kit::TakeSnapshot(pc);
        const sim::Outcome out = StartRepair(pc, c.cwd, c.keys);
        EXPECT_EQ(out.kind, c.kind) << c.name;
        if (c.kind == Kind::Exited) {
            EXPECT_EQ(out.status, 101) << c.name;
        }
        EXPECT_TRUE(probe::StartsWith(pc, c.column, c.row, c.text))
            << c.name << ": " << probe::Row(pc, c.row);
        EXPECT_TRUE(kit::ChangedExactly(before, kit::TakeSnapshot(pc))) << c.name;
        if (c.kind == Kind::Exited) {
            EXPECT_EQ(pc.CursorShape(), 0x0304) << c.name;
            EXPECT_TRUE(pc.GetCtrlBreak()) << c.name << ": Ctrl-Break checking on again";
        }
    }
}

TEST(RepairStart, CommandPageLeavesTheCursorInTheBox) {
    sim::Pc pc = Profile("complete-dos");
    InsertRescueFloppy(pc);
    ASSERT_EQ(StartRepair(pc, "A:\\SYSTEME", "SPACE ESC").kind, Kind::Exited);
    EXPECT_EQ(pc.CursorColumn(), 0);
    EXPECT_EQ(pc.CursorRow(), 13);
    EXPECT_TRUE(probe::StartsWith(pc, 56, 16, "REPARIER = Zum Menü."));
    EXPECT_TRUE(probe::StartsWith(pc, 5, 21, " Danach den MS-DOS-Befehl:   COPY A:\\ORIGINAL\\*.* /V C:\\     eingeben.."));
    EXPECT_EQ(probe::Attr(pc, 57, 11), 0x0F) << "the command in white";
    EXPECT_EQ(probe::Attr(pc, 6, 22), 0x4F) << "the warning in white on red";
}

// F1 opens the help text where each screen's part of it begins: line 25 for the DoubleSpace
// warning, line 19 for the status screen.
TEST(RepairStart, HelpOpensAtEachScreensLine) {
    struct Case {
        void (*prepare)(sim::Pc&);
        const char* firstShown;
    };
    const Case cases[] = {{Dblspace, "Hilfezeile 25"}, {Nothing, "Hilfezeile 19"}};
    for (const Case& c : cases) {
        sim::Pc pc = Profile("prepared-c");
        std::string help;
        for (int line = 1; line <= 60; ++line) help += "Hilfezeile " + std::to_string(line) + "\r\n";
        pc.HostWriteFile("C:\\SYSTEME\\RATGEBER.TXT", help);
        c.prepare(pc);
        EXPECT_EQ(StartRepair(pc, "C:\\SYSTEME", "F1").kind, Kind::KeysRanOut);
        EXPECT_NE(probe::Row(pc, 8).find(c.firstShown), std::string::npos) << probe::Row(pc, 8);
    }
}

}  // namespace
