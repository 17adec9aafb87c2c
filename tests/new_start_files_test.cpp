// CONFIG.NEU and AUTOEXEC.NEU: the rules line by line, lines of any length whole, the
// user's start files left as they were (only set to archive only), a missing start file, an
// earlier read-only proposal, and the screen while and after writing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/screen_probe.h"
#include "simulation/runs/staging_run.h"

namespace {

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

struct Written {
    sim::Outcome outcome;
    std::optional<std::string> configNeu, autoexecNeu;
};

Written WriteProposals(sim::Pc& pc) {
    stagingkit::SeamRun run;
    Written w{sim::RunProgram(pc, run.NewStartFiles(), {}), {}, {}};
    w.configNeu = pc.HostReadFile("C:\\CONFIG.NEU");
    w.autoexecNeu = pc.HostReadFile("C:\\AUTOEXEC.NEU");
    return w;
}

sim::Pc PlainWith(const std::string& config, const std::string& autoexec) {
    sim::Pc pc;
    sim::MakeProfile("plain", pc);
    pc.HostWriteFile("C:\\CONFIG.SYS", config, zw::kAttrReadOnly | zw::kAttrArchive);
    pc.HostWriteFile("C:\\AUTOEXEC.BAT", autoexec, zw::kAttrHidden | zw::kAttrArchive);
    return pc;
}

// A line longer than one part of 255, its key word across the parts' border, kept whole.
const std::string kLongDevice = "DEVICE=C:\\" + std::string(242, 'X') + "\\SMARTDRV.EXE " + std::string(400, 'Y');
const std::string kLongWin = "WIN " + std::string(700, 'A');

TEST(NewStartFiles, EachLineByItsRuleAndTheUsersFilesStay) {
    struct Case {
        std::string line;
        std::vector<std::string> proposed;
    };
    const std::vector<Case> config = {
        {"DEVICE=C:\\DOS\\SMARTDRV.EXE /DOUBLE_BUFFER", {"REM DEVICE=C:\\DOS\\SMARTDRV.EXE /DOUBLE_BUFFER"}},
        {"device=c:\\dos\\smartdrv.exe", {"REM device=c:\\dos\\smartdrv.exe"}},
        {"  DEVICE=C:\\DOS\\SMARTDRV.EXE", {"REM   DEVICE=C:\\DOS\\SMARTDRV.EXE"}},  // a blank first is active
        {"REM DEVICE=C:\\DOS\\SMARTDRV.EXE", {"REM DEVICE=C:\\DOS\\SMARTDRV.EXE"}},
        {"MENUITEM=SMARTDRV", {"MENUITEM=SMARTDRV"}},
        {";DEVICE=C:\\DOS\\SMARTDRV.EXE", {";DEVICE=C:\\DOS\\SMARTDRV.EXE"}},
        {"ECHO SMARTDRV", {"ECHO SMARTDRV"}},
        {"echo smartdrv", {"echo smartdrv"}},
        {"Device=C:\\Dos\\SmartDrv.exe", {"Device=C:\\Dos\\SmartDrv.exe"}},  // neither case whole
        {"FILES=40", {"FILES=40"}},
        {"", {""}},
        {kLongDevice, {"REM " + kLongDevice}},
    };
    const std::vector<Case> autoexec = {
        {"@ECHO OFF", {"@ECHO OFF"}},
        {"WIN /3", {"SMARTDRV", "WIN /3"}},
        {"PATH C:\\WINDOWS;C:\\DOS", {"PATH C:\\WINDOWS;C:\\DOS"}},
        {"Win", {"Win"}},
        {"win", {"SMARTDRV", "win"}},
        {"WIN", {"SMARTDRV", "WIN"}},  // a second line that starts Windows gets its own
        {" WIN", {" WIN"}},
        {"win C:\\WINDOWS\\X.GRP", {"win C:\\WINDOWS\\X.GRP"}},  // the first "WIN" decides, not "win"
        {kLongWin, {"SMARTDRV", kLongWin}},
    };
    std::vector<std::string> configLines, configNeu, autoexecLines, autoexecNeu;
    for (const Case& c : config) {
        configLines.push_back(c.line);
        configNeu.insert(configNeu.end(), c.proposed.begin(), c.proposed.end());
    }
    for (const Case& c : autoexec) {
        autoexecLines.push_back(c.line);
        autoexecNeu.insert(autoexecNeu.end(), c.proposed.begin(), c.proposed.end());
    }
    sim::Pc pc = PlainWith(Lines(configLines), Lines(autoexecLines));
    const Written w = WriteProposals(pc);
    EXPECT_EQ(w.outcome.kind, sim::Outcome::Kind::Exited);
    EXPECT_EQ(w.configNeu, Lines(configNeu));
    EXPECT_EQ(w.autoexecNeu, Lines(autoexecNeu));
    EXPECT_EQ(pc.HostReadFile("C:\\CONFIG.SYS"), Lines(configLines));
    EXPECT_EQ(pc.HostReadFile("C:\\AUTOEXEC.BAT"), Lines(autoexecLines));
    EXPECT_EQ(pc.HostAttributes("C:\\CONFIG.SYS"), zw::kAttrArchive);
    EXPECT_EQ(pc.HostAttributes("C:\\AUTOEXEC.BAT"), zw::kAttrArchive);

    // After the writing: the key label back and the closing line on the key band.
    EXPECT_TRUE(probe::StartsWith(pc, 4, 21, " ESC = WEITER "));
    EXPECT_EQ(probe::Attr(pc, 5, 21), 0x4E);
    EXPECT_TRUE(probe::StartsWith(pc, 26, 21, "DIE DATEIEN CONFIG.NEU UND AUTOEXEC.NEU ERZEUGT."));
    EXPECT_TRUE(probe::StartsWith(pc, 9, 9, "  Die Dateien  CONFIG.SYS und AUTOEXEC.BAT werden gelesen und"));
    EXPECT_TRUE(probe::StartsWith(pc, 14, 13, "Schreibe Zeile Nr   8 der neuen Datei C:\\AUTOEXEC.NEU "));
    EXPECT_EQ(probe::Attr(pc, 14, 13), 0x5F);
}

// A start file that is missing gives an empty proposal; an earlier read-only proposal is
// replaced; the progress counts the lines already written, so a first line shows 0.
TEST(NewStartFiles, AMissingStartFileGivesAnEmptyProposal) {
    sim::Pc pc = PlainWith("FILES=40\r\n", "");
    pc.HostRemove("C:\\AUTOEXEC.BAT");
    pc.HostWriteFile("C:\\CONFIG.NEU", "AN EARLIER ONE\r\n", zw::kAttrReadOnly | zw::kAttrArchive);
    pc.HostWriteFile("C:\\AUTOEXEC.NEU", "AN EARLIER ONE\r\n", zw::kAttrReadOnly | zw::kAttrArchive);
    const Written w = WriteProposals(pc);
    EXPECT_EQ(w.configNeu, "FILES=40\r\n");
    EXPECT_EQ(w.autoexecNeu, "");
    EXPECT_FALSE(pc.HostAttributes("C:\\AUTOEXEC.BAT"));
    EXPECT_TRUE(probe::StartsWith(pc, 14, 13, "Schreibe Zeile Nr   0 der neuen Datei C:\\CONFIG.NEU "));
}

}  // namespace
