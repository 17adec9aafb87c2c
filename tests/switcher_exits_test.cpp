// Every way the switcher ends: the rest of AUTOEXEC.BAT (or the prompt) finds the current
// drive and each drive's current directory as the program found them, and the cursor on.
#include <gtest/gtest.h>

#include <string>

#include "platform/sim/pc.h"
#include "simulation/profiles/profiles.h"
#include "platform/sim/run.h"
#include "switcher/zweiwelt.h"
#include "tests/screen_probe.h"

namespace {

using Kind = sim::Outcome::Kind;

// The current drive, then the current directories of A:, C: and D: ("-" for an empty A:).
std::string Place(sim::Pc& pc) {
    std::string place(1, static_cast<char>('A' + pc.GetCurrentDrive()));
    for (const char drive : {'A', 'C', 'D'}) {
        char below[64];
        place += std::string(" ") + drive + ":\\";
        if (pc.GetCurrentDirectory(static_cast<uint8_t>(drive - 'A' + 1), below).ok()) place += below;
    }
    return place;
}

struct ExitCase {
    const char* what;
    const char* profile;
    void (*prepare)(sim::Pc&);
    const char* tail;  // " ZWEIWELT" in boot mode, "" by hand
    const char* cwd;
    const char* keys;
    Kind kind;
    uint8_t status;
    const char* screen;  // a text the closing screen shows on row 4 (or the last one on row 8)
};

void Nothing(sim::Pc&) {}

// A diskette in A: with a directory of its own current, so a visit to A:\ or A:\SYSTEME shows.
void DisketteInA(sim::Pc& pc, const char* name) {
    pc.PutDisketteIn(name);
    pc.HostMkdir("A:\\DATEN");
    ASSERT_TRUE(pc.HostSetCurrentDirectory("A:\\DATEN"));
}

const ExitCase kExits[] = {
    {"system error, ESC", "complete-dos", [](sim::Pc& pc) { pc.WriteBootSector({}); },
     " ZWEIWELT", "C:\\", "ESC", Kind::Exited, 101, "   Der sekundenschnelle"},
    {"start directory screen, ESC", "complete-dos", Nothing, " ZWEIWELT", "C:\\DOS", "ESC",
     Kind::Exited, 101, "   Der sekundenschnelle"},
    {"started on D:, ESC", "complete-dos", Nothing, " ZWEIWELT", "D:\\DATEN", "ESC", Kind::Exited,
     101, "   Der sekundenschnelle"},
    {"help from the Windows 95 directory", "complete-w95", Nothing, "", "C:\\WIN-95", "",
     Kind::Exited, 111, ""},
    {"DBLSPACE line, ESC", "complete-dos",
     [](sim::Pc& pc) { pc.HostWriteFile("C:\\CONFIG.SYS", "DEVICE=C:\\DOS\\DBLSPACE.SYS\r\n"); },
     " ZWEIWELT", "C:\\", "ESC", Kind::Exited, 101, "   Der sekundenschnelle"},
    {"directory error after a look at D:\\DOS-7, ESC", "prepared-d",
     [](sim::Pc& pc) { pc.HostRemove("D:\\WIN-95"); }, " ZWEIWELT", "C:\\", "ESC", Kind::Exited,
     101, "   Der sekundenschnelle"},
    {"prepared screen, space bar", "prepared-c", Nothing, " ZWEIWELT", "C:\\", "SPACE",
     Kind::Exited, 100, "      DER PC-START IM BETRIEBSSYSTEM MS-DOS WIRD FORTGESETZT."},
    {"prepared screen by hand, ESC", "prepared-d", Nothing, "", "C:\\", "ESC", Kind::Exited, 101,
     "   Der sekundenschnelle"},
    {"prepared screen, l: stay screen", "prepared-d", Nothing, " ZWEIWELT", "C:\\", "l",
     Kind::Exited, 100, "              DER PC BLEIBT IM BETRIEBSSYSTEM MS-DOS."},
    {"set up on D:, MS-DOS state screen, space bar", "prepared-d",
     [](sim::Pc& pc) { pc.HostWriteFile("D:\\WIN-95\\COMMAND\\EDIT.COM", "x"); }, " ZWEIWELT",
     "C:\\", "SPACE", Kind::Exited, 100, "      DER PC-START IM BETRIEBSSYSTEM MS-DOS"},
    {"Windows 95's MS-DOS files missing, space bar", "complete-w95",
     [](sim::Pc& pc) { pc.HostRemove("C:\\IO.DOS"); }, " ZWEIWELT", "C:\\", "SPACE", Kind::Exited,
     100, "            DER PC BLEIBT IM BETRIEBSSYSTEM WINDOWS-95."},
    {"first Windows 95 start counted, space bar", "complete-w95",
     [](sim::Pc& pc) {
         pc.HostRemove("C:\\SYSTEME\\W4");
         pc.HostRemove("C:\\NOTKENN.003");
     },
     " ZWEIWELT", "C:\\", "SPACE", Kind::Exited, 100, "    DER PC-START IM BETRIEBSSYSTEM WINDOWS-95"},
    {"floppy save, then the menu", "complete-dos",
     [](sim::Pc& pc) {
         pc.HostRemove("C:\\SYSTEME\\NOTKENN.003");
         pc.PutDisketteIn("RESCUE");  // the save goes through A:\ and A:\SYSTEME
     },
     " ZWEIWELT", "C:\\", "ENTER", Kind::Exited, 0, "       DER PC-START IM BETRIEBSSYSTEM MS-DOS"},
    {"switch marker deleted", "complete-dos",
     [](sim::Pc& pc) { pc.HostWriteFile("C:\\SYSTEME\\WECHSLE", "x\r\n"); }, " ZWEIWELT", "C:\\",
     "", Kind::Exited, 100, "   PC-ZWEIWELT  STARTET NUN"},
    {"unknown error after a failed save of the boot sector, ESC", "complete-w95",
     [](sim::Pc& pc) {
         pc.HostRemove("C:\\NOTKENN.003");
         pc.FailCall(sim::Service::CreateFile, 1, zw::kErrAccessDenied);  // BOOT-W95.───
     },
     " ZWEIWELT", "C:\\", "ENTER ESC", Kind::Exited, 0, ""},
    {"menu keeps the system", "complete-dos", Nothing, " ZWEIWELT", "C:\\", "", Kind::Exited, 0,
     "       DER PC-START IM BETRIEBSSYSTEM MS-DOS"},
    {"menu, diskette warning, back, keep", "complete-dos",
     [](sim::Pc& pc) { DisketteInA(pc, "EMPTY"); }, " ZWEIWELT", "C:\\",
     "DOWN ENTER ENTER ESC UP ENTER", Kind::Exited, 0, "       DER PC-START IM BETRIEBSSYSTEM MS-DOS"},
    {"boot-sector error at the switch", "complete-dos",
     [](sim::Pc& pc) {
         pc.HostWriteFile("C:\\SYSTEME\\BOOT-W95.\xC4\xC4\xC4", std::string(512, '\0'), 39);
     },
     " ZWEIWELT", "C:\\", "DOWN ENTER ENTER SPACE", Kind::Exited, 101, ""},
    {"hand-mode question, ESC", "complete-dos", Nothing, "", "C:\\", "ESC", Kind::Exited, 101,
     "   Der sekundenschnelle"},
    {"hand-mode help under Windows 95", "complete-w95", Nothing, "", "C:\\", "", Kind::Exited, 0,
     ""},
    {"write error while the call line is put back", "prepared-c",
     [](sim::Pc& pc) {
         pc.HostWriteFile("C:\\AUTOEXEC.BAT", "@ECHO OFF\r\nPATH C:\\DOS\r\n");
         pc.HostRemove("C:\\SYSTEME\\DOS-03");  // with the call line gone: the repair screen
         pc.FailCall(sim::Service::WriteFile, 1, zw::kErrWriteProtected);
     },
     " ZWEIWELT", "C:\\", "ENTER", Kind::Exited, zw::kErrWriteProtected, ""},
};

TEST(SwitcherExits, EveryExitLeavesTheDrivesAsFoundAndTheCursorOn) {
    for (const ExitCase& c : kExits) {
        SCOPED_TRACE(c.what);
        sim::Pc pc;
        ASSERT_TRUE(sim::MakeProfile(c.profile, pc));
        pc.HostMkdir("D:\\DATEN");
        ASSERT_TRUE(pc.HostSetCurrentDirectory("D:\\DATEN"));
        c.prepare(pc);
        sim::RunOptions options;
        options.cwd = c.cwd;
        options.tail = c.tail;
        ASSERT_TRUE(sim::ParseKeys(c.keys, options.keys));
        ASSERT_TRUE(pc.HostSetCurrentDirectory(c.cwd));
        const std::string started = Place(pc);

        const sim::Outcome out = sim::RunProgram(pc, zw::RunZweiwelt, options);
        EXPECT_EQ(out.kind, c.kind) << probe::Row(pc, 8);
        EXPECT_EQ(out.status, c.status);
        EXPECT_EQ(pc.KeysLeft(), 0u);
        EXPECT_TRUE(probe::Row(pc, 4).find(c.screen) != std::string::npos) << probe::Row(pc, 4);
        EXPECT_EQ(Place(pc), started);
        EXPECT_EQ(pc.CursorShape(), 0x0304) << "the cursor is on for what follows";
    }
}

}  // namespace
