// The call line "ZWEIWELT ZWEIWELT" in C:\AUTOEXEC.BAT: what the check reports, what the guard
// makes of the file (every byte of the user's kept behind the new first line), its screens,
// and power cuts while it replaces the file.
#include <gtest/gtest.h>

#include <iostream>
#include <optional>
#include <string>

#include "platform/sim/pc.h"
#include "simulation/profiles/profiles.h"
#include "platform/sim/run.h"
#include "switcher/call_line.h"
#include "simulation/sweeps/power_cut_sweep.h"
#include "tests/screen_probe.h"
#include "simulation/boot/system_boot.h"

namespace {

using Kind = sim::Outcome::Kind;

const std::string kCall = "ZWEIWELT ZWEIWELT\r\n";
const std::string kAutoexec = "C:\\AUTOEXEC.BAT";
const std::string kScratch = "C:\\SYSTEME\\PFAD_DAT";

sim::Pc PcWith(const std::optional<std::string>& autoexec) {
    sim::Pc pc;
    if (autoexec) pc.HostWriteFile(kAutoexec, *autoexec);
    return pc;
}

uint8_t Check(sim::Pc& pc) {
    uint8_t missing = 9;
    sim::RunProgram(pc, [&](zw::Machine& m) { zw::Switcher s(m); missing = zw::CheckCallLine(s); }, {});
    return missing;
}

sim::Outcome Guard(sim::Pc& pc, const char* keys = "SPACE") {
    sim::RunOptions options;
    EXPECT_TRUE(sim::ParseKeys(keys, options.keys));
    return sim::RunProgram(pc, [](zw::Machine& m) { zw::Switcher s(m); zw::GuardCallLine(s); }, options);
}

std::string Lines(int from, int to) {
    std::string text;
    for (int k = from; k <= to; ++k) text += "REM " + std::to_string(k) + "\r\n";
    return text;
}

// Lines longer than 255 characters and an editor's closing Ctrl-Z go through byte for byte;
// a last line without CR LF gets its CR LF, as every line does. The check only looks at how
// each line begins.
TEST(CallLine, CheckAndGuardOverTheFilesTheyMeet) {
    const std::string longLine = "SET PFAD=" + std::string(600, 'X') + "\r\n";
    struct Case {
        const char* what;
        std::optional<std::string> file;
        uint8_t before;  // the check on the file as it is
        bool rewritten;  // the guard puts the call line in front
        uint8_t after;   // the check after the guard
        std::optional<std::string> behind = std::nullopt;  // behind the call line, where not the file
    };
    const Case cases[] = {
        {"call line first", kCall + "@ECHO OFF\r\n", 0, false, 0},
        {"call line with a parameter after it", "ZWEIWELT ZWEIWELT /X\r\nPROMPT $P$G\r\n", 0, false, 0},
        {"only the call line", kCall, 1, true, 0},
        {"call line in line 3 of 10", Lines(1, 2) + kCall + Lines(4, 10), 0, true, 0},
        {"call line last", Lines(1, 2) + kCall, 1, true, 0},
        {"lower case", "zweiwelt zweiwelt\r\nPROMPT $P$G\r\n", 1, true, 0},
        {"not at the line's start", " ZWEIWELT ZWEIWELT\r\nPROMPT $P$G\r\n", 1, true, 0},
        {"empty file", "", 1, true, 1},  // one line now: the call line as the last line
        {"missing file", std::nullopt, 1, false, 1},
        {"long lines kept", longLine + "PATH C:\\DOS\r\n" + longLine, 1, true, 0},
        {"call line behind a long line", longLine + kCall + "PAUSE\r\n", 0, true, 0},
        {"no CR LF at the end", "@ECHO OFF\r\nPATH C:\\DOS", 1, true, 0, "@ECHO OFF\r\nPATH C:\\DOS\r\n"},
        {"a long last line without CR LF", "@ECHO OFF\r\n" + longLine.substr(0, 609), 1, true, 0,
         "@ECHO OFF\r\n" + longLine},
        {"closing Ctrl-Z", "@ECHO OFF\r\nPATH C:\\DOS\r\n\x1A", 1, true, 0},
        {"Ctrl-Z right after the last line", "@ECHO OFF\r\nPATH C:\\DOS\x1A", 1, true, 0,
         "@ECHO OFF\r\nPATH C:\\DOS\r\n\x1A"},
        {"only a Ctrl-Z", "\x1A", 1, true, 1},
        // More lines than 16 bits count: the call line still stands before the last one.
        {"call line first of 65 536 lines", kCall + Lines(2, 65536), 0, false, 0},
    };
    for (const Case& c : cases) {
        sim::Pc pc = PcWith(c.file);
        EXPECT_EQ(Check(pc), c.before) << c.what;
        const sim::Outcome out = Guard(pc);
        EXPECT_EQ(out.kind, Kind::Exited) << c.what;
        const auto file = pc.HostReadFile(kAutoexec);
        if (!c.file) {
            EXPECT_FALSE(file) << c.what;
        } else {
            EXPECT_EQ(file, c.rewritten ? kCall + c.behind.value_or(*c.file) : *c.file) << c.what;
        }
        EXPECT_FALSE(pc.HostReadFile(kScratch)) << c.what;
        EXPECT_EQ(Check(pc), c.after) << c.what;
        EXPECT_EQ(probe::StartsWith(pc, 4, 8, "               >> DER ZWEIWELTAUFRUF WURDE EINGEFÜGT <<"),
                  c.rewritten)
            << c.what;
    }
}

// The Ctrl-Z is no line: a file of two lines and a Ctrl-Z has its call line (line 1 of 2 after
// the guard, or in line 2 of 3) before its last line.
TEST(CallLine, CtrlZIsNoLine) {
    sim::Pc pc = PcWith("@ECHO OFF\r\n" + kCall + "\x1A");
    EXPECT_EQ(Check(pc), 1) << "the call line is the last line";
    pc = PcWith(kCall + "@ECHO OFF\r\n\x1A");
    EXPECT_EQ(Check(pc), 0);
}

// The check only reads AUTOEXEC.BAT and gives it its own attributes back; the guard's
// rebuilt file has the scratch file's.
TEST(CallLine, CheckKeepsTheFilesAttributes) {
    struct Case {
        std::string file;
        uint8_t afterGuard;
    };
    for (const Case& c : {Case{kCall + "@ECHO OFF\r\n", 0x23}, Case{"@ECHO OFF\r\n", 0x20}}) {
        sim::Pc pc;
        pc.HostWriteFile(kAutoexec, c.file, 0x23);
        Check(pc);
        EXPECT_EQ(pc.HostAttributes(kAutoexec), 0x23) << c.file;
        EXPECT_EQ(Guard(pc).kind, Kind::Exited) << c.file;
        EXPECT_EQ(pc.HostAttributes(kAutoexec), c.afterGuard) << c.file;
    }
}

// The guard's screens: the result waits for the space bar alone; a file that cannot be read
// back afterwards shows the failure text.
TEST(CallLine, GuardScreens) {
    sim::Pc pc = PcWith("@ECHO OFF\r\n");
    EXPECT_EQ(Guard(pc, "").kind, Kind::KeysRanOut) << "waits for the space bar";
    EXPECT_TRUE(probe::StartsWith(pc, 4, 8, "               >> DER ZWEIWELTAUFRUF WURDE EINGEFÜGT <<"));
    EXPECT_TRUE(probe::StartsWith(pc, 4, 11, "                      AUTOEXEC.BAT neu eingefügt."));
    EXPECT_TRUE(probe::StartsWith(pc, 29, 20, " LEERTASTE = weiter."));
    EXPECT_EQ(probe::Attr(pc, 29, 20), 0x30);
    EXPECT_EQ(probe::Text(pc, 4, 14, 20), std::string(20, ' ')) << "the blinking line is gone";

    pc = PcWith("@ECHO OFF\r\n");
    EXPECT_EQ(Guard(pc, "x ESC SPACE").kind, Kind::Exited) << "only the space bar goes on";

    // The wait screen stands while the file is rebuilt: a write that fails ends the program
    // with its error number and leaves it there.
    pc = PcWith("@ECHO OFF\r\n");
    pc.FailCall(sim::Service::WriteFile, 1, zw::kErrWriteProtected);
    const sim::Outcome failed = Guard(pc);
    EXPECT_EQ(failed.kind, Kind::Exited);
    EXPECT_EQ(failed.status, zw::kErrWriteProtected);
    EXPECT_FALSE(pc.HostReadFile(kScratch)) << "no scratch file is left";
    EXPECT_EQ(pc.HostReadFile(kAutoexec), "@ECHO OFF\r\n");
    EXPECT_TRUE(probe::StartsWith(pc, 4, 8, "        >> BITTE WARTEN DER ZWEIWELTAUFRUF WIRD ERST EINGEFÜGT <<        "));
    EXPECT_TRUE(probe::StartsWith(pc, 4, 10, "         Der Aufruf ZWEIWELT ZWEIWELT wurde in der gestarteten          "));
    EXPECT_TRUE(probe::StartsWith(pc, 4, 11, "         AUTOEXEC.BAT nicht gefunden und deshalb neu eingefügt.         "));
    EXPECT_TRUE(probe::StartsWith(pc, 4, 14, "                 Bitte warten und keine Taste drücken.                  "));
    EXPECT_EQ(probe::Attr(pc, 21, 14), 0xCC) << "blinking light red";
    EXPECT_EQ(pc.HostReadFile(kAutoexec), "@ECHO OFF\r\n");

    pc = PcWith("@ECHO OFF\r\n");
    pc.FailCall(sim::Service::OpenFile, 3, zw::kErrAccessDenied);  // the reading back
    EXPECT_EQ(Guard(pc).kind, Kind::Exited);
    EXPECT_TRUE(probe::StartsWith(pc, 4, 8, "         >> DER ZWEIWELTAUFRUF KONNTE NICHT EINGEFÜGT WERDEN <<"));
    EXPECT_TRUE(probe::StartsWith(pc, 4, 12, "     Wenn diese Zeile fehlt, ist kein Betriebssystemwechsel möglich."));
}

// A refused move of the rebuilt file still leaves it in place, copied over.
TEST(CallLine, RefusedMoveIsCopiedInstead) {
    sim::Pc pc = PcWith("@ECHO OFF\r\n");
    pc.FailCall(sim::Service::RenameFile, 1, zw::kErrAccessDenied);
    EXPECT_EQ(Guard(pc).kind, Kind::Exited);
    EXPECT_EQ(pc.HostReadFile(kAutoexec), kCall + "@ECHO OFF\r\n");
    EXPECT_FALSE(pc.HostReadFile(kScratch));
}

// Whether the PC comes up after a cut, and whether its start files run the switcher; every
// program of the boot ends at once.
std::string BootAfterCut(sim::Pc& pc) {
    bool switcher = false;
    const pcsim::ProgramRunner runner = [&](sim::Pc&, const std::string&, const std::string&,
                                            const std::string& program, const std::string&,
                                            pcsim::KeyScript&) {
        switcher = switcher || program.find("ZWEIWELT") != std::string::npos;
        return pcsim::ProgramRun{};
    };
    const pcsim::BootReport boot = pcsim::BootPc(pc, {}, runner);
    if (boot.kind != pcsim::BootReport::Kind::Up) return "the PC does not start";
    return switcher ? "the PC starts, the switcher runs" : "the PC starts without the switcher";
}

// Power cuts while the guard rewrites the file on an MS-DOS PC: at every cut the user's lines
// are whole in C:\AUTOEXEC.BAT (as before, or behind the call line), or, between taking the old
// file away and naming the new one, behind the call line in C:\SYSTEME\PFAD_DAT; then the PC is
// booted.
TEST(CallLinePowerCut, TheUsersAutoexecIsNeverLostOrCut) {
    const std::string users = "@ECHO OFF\r\nSET PFAD=" + std::string(700, 'Y') + "\r\nPATH C:\\DOS";
    const std::string rebuilt = kCall + users + "\r\n";  // the last line with its CR LF
    const auto make = [&] {
        sim::Pc pc;
        EXPECT_TRUE(sim::MakeProfile("complete-dos", pc));
        pc.HostWriteFile(kAutoexec, users);
        return pc;
    };
    sim::RunOptions options;
    ASSERT_TRUE(sim::ParseKeys("SPACE", options.keys));
    const auto program = [](zw::Machine& m) { zw::Switcher s(m); zw::GuardCallLine(s); };
    const auto check = [&](sim::Pc& pc, const kit::DiskSnapshot&) {
        kit::CheckFinding finding;
        const auto live = pc.HostReadFile(kAutoexec);
        const auto scratch = pc.HostReadFile(kScratch);
        if (live == users) {
            finding.found = "AUTOEXEC.BAT as before";
        } else if (live == rebuilt) {
            finding.found = "AUTOEXEC.BAT with the call line in front";
        } else if (!live && scratch == rebuilt) {
            finding.found = "no AUTOEXEC.BAT; PFAD_DAT whole with the call line in front";
        } else {
            finding.ok = false;
            finding.found = live ? "AUTOEXEC.BAT cut (" + std::to_string(live->size()) + " bytes)"
                                 : "no whole copy";
        }
        if (scratch && live) finding.found += "; PFAD_DAT left (" + std::to_string(scratch->size()) + " bytes)";
        const std::string boot = BootAfterCut(pc);
        finding.found += "; " + boot;
        if (boot == "the PC does not start") finding.ok = false;
        return finding;
    };
    const kit::SweepResult sweep = kit::SweepPowerCuts(make, program, options, check);
    std::cout << sweep.writeCalls << " write-class calls\n" << sweep.Table();
    EXPECT_TRUE(sweep.ok()) << sweep.Table();
    EXPECT_GT(sweep.writeCalls, 5u);
}

}  // namespace
