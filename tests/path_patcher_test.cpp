// The path patcher's line rule, its files read twice in step, the call line found over whole
// lines and put in front, and the user's start files given back.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/disk/catalogue.h"
#include "installer/call_line_insert.h"
#include "installer/patch_line.h"
#include "installer/patch_paths.h"
#include "installer/start_files.h"
#include "platform/sim/pc.h"
#include "platform/sim/run.h"
#include "tests/screen_probe.h"

namespace {

using zw::operator""_t;

// A host string as the counted text the core takes (at most 255 characters).
struct Counted {
    explicit Counted(const std::string& s) : bytes(1, static_cast<char>(s.size())) { bytes += s; }
    zw::TextView view() const { return zw::TextView(reinterpret_cast<const uint8_t*>(bytes.data())); }
    std::string bytes;
};

struct StringSink : zw::LineSink {
    void Write(zw::TextView piece) override { text.append(piece.data(), piece.size()); }
    std::string text;
};

// One line fed in the reader's parts of 255 characters, both times.
std::string PatchLine(const std::string& line, const char* drive, bool& changed) {
    zw::PathsInLine paths;
    for (size_t at = 0; at < line.size(); at += 255) paths.Look(Counted(line.substr(at, 255)).view());
    paths.EndOfLine();
    changed = paths.changes();
    StringSink out;
    for (size_t at = 0; at < line.size(); at += 255)
        paths.Rewrite(Counted(line.substr(at, 255)).view(), Counted(drive).view(), out);
    return out.text;
}

// A path counts only where its name ends: at the line's end or before a character no MS-DOS
// file name holds; the next occurrence is tried, upper case before lower case.
TEST(PathPatcher, LineRule) {
    const std::string pad(250, 'X');
    struct Case {
        const char* drive;
        std::string line, patched;  // patched empty: the line stays as it is
    };
    const Case cases[] = {
        {"D:", "PATH C:\\DOS;C:\\WINDOWS;C:\\UTIL", "PATH D:\\DOS-7;D:\\WIN-95;C:\\UTIL"},
        {"C:", "PATH C:\\DOS;C:\\DOS\\UTIL", "PATH C:\\DOS-7;C:\\DOS\\UTIL"},
        {"C:", "DEVICE=c:\\dos\\himem.sys", "DEVICE=C:\\DOS-7\\himem.sys"},
        {"C:", "DEVICE=C:\\dos\\himem.sys", ""},  // mixed case
        {"C:", "REM C:\\DOS\\DOSKEY", "REM C:\\DOS-7\\DOSKEY"},
        {"C:", "DEVICE=C:\\DOS\\HIMEM.SYS", "DEVICE=C:\\DOS-7\\HIMEM.SYS"},
        {"C:", "PATH C:\\DOS;C:\\UTIL", "PATH C:\\DOS-7;C:\\UTIL"},
        {"C:", "SET X=C:\\DOS /E", "SET X=C:\\DOS-7 /E"},
        {"C:", "PATH C:\\DOS", "PATH C:\\DOS-7"},
        {"C:", "PATH=C:\\DOS,C:\\WINDOWS=", "PATH=C:\\DOS-7,C:\\WIN-95="},
        {"C:", "PATH C:\\DOSAPPS", ""},
        {"C:", "PATH C:\\DOS.OLD", ""},
        {"C:", "PATH C:\\DOS-7;C:\\WIN-95", ""},  // a second run
        {"C:", "PATH C:\\DOS_1;C:\\DOS~1;C:\\DOS$;C:\\DOS\x81;C:\\DOS`", ""},
        {"C:", "PATH C:\\DOSAPPS;C:\\DOS", "PATH C:\\DOSAPPS;C:\\DOS-7"},
        {"C:", "PATH C:\\WINDOWSX;c:\\windows", "PATH C:\\WINDOWSX;C:\\WIN-95"},
        {"C:", "PATH c:\\dos;C:\\DOS", "PATH c:\\dos;C:\\DOS-7"},
        {"C:", "C:\\WINDOWSC:\\DOS", "C:\\WINDOWSC:\\DOS-7"},
        // Over 255 characters: the paths past the first part and across its end are found,
        // and nothing of the line is lost.
        {"C:", "SET A=" + pad + "C:\\DOS;" + pad + "C:\\WINDOWS",
         "SET A=" + pad + "C:\\DOS-7;" + pad + "C:\\WIN-95"},
        {"D:", pad + "C:\\DOSAPPS;C:\\DOS", pad + "C:\\DOSAPPS;D:\\DOS-7"},
        {"C:", std::string(300, 'Y'), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        bool changed = true;
        const std::string out = PatchLine(c.line, c.drive, changed);
        EXPECT_EQ(changed, !c.patched.empty());
        EXPECT_EQ(out, c.patched.empty() ? c.line : c.patched);
    }
}

sim::Pc PcWithFile(const char* path, const std::optional<std::string>& bytes, uint8_t attributes = 32) {
    sim::Pc pc;
    pc.HostMkdir("C:\\SYSTEME");
    if (bytes) pc.HostWriteFile(path, *bytes, attributes);
    return pc;
}

// The file is read to its end (a line of any length, CR or LF alone, Ctrl-Z) and written
// into the scratch file line by line with CR LF; the file itself is only made archive.
TEST(PathPatcher, FileIntoScratch) {
    const std::string longLine = "SET LANG=" + std::string(400, 'L') + ";C:\\DOS";
    struct Case {
        std::optional<std::string> file;
        uint8_t result;
        std::string scratch;
    };
    const Case cases[] = {
        {std::nullopt, zw::kFileMissing, ""},
        {"PATH C:\\UTIL\r\nREM\r\n", zw::kNoChange, "PATH C:\\UTIL\r\nREM\r\n"},
        {"PATH C:\\DOS\r\n\r\nSET A=1", zw::kScratchReady, "PATH C:\\DOS-7\r\n\r\nSET A=1\r\n"},
        {"A\rC:\\WINDOWS\nB\r\n\x1A" "rest", zw::kScratchReady, "A\r\nC:\\WIN-95\r\nB\r\n"},
        {longLine + "\r\n" + longLine + "\r\n", zw::kScratchReady,
         longLine + "-7\r\n" + longLine + "-7\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.value_or("(none)"));
        sim::Pc pc = PcWithFile("C:\\CONFIG.SYS", c.file, 33);
        uint8_t result = 9;
        sim::RunProgram(pc, [&](zw::Machine& m) {
            result = zw::PatchFilePaths(m, zw::kConfigSys, zw::kScratchAutoexec, "C:"_t);
        }, {});
        EXPECT_EQ(result, c.result);
        if (!c.file) continue;
        EXPECT_EQ(pc.HostReadFile("C:\\CONFIG.SYS"), c.file);
        EXPECT_EQ(pc.HostAttributes("C:\\CONFIG.SYS"), 32);
        EXPECT_EQ(pc.HostReadFile("C:\\SYSTEME\\PFAD_DAT"), c.scratch);
    }
}

// The call line is active unless its line begins with REM, rem, ECH, ech or ";"; found
// anywhere in a line, also past its 255th character.
TEST(PathPatcher, CallLineFoundOrPutInFront) {
    const std::string call = "ZWEIWELT ZWEIWELT\r\n";
    struct Case {
        std::optional<std::string> file;
        uint8_t result;
        uint16_t lines, matches;  // of FindCallLine
        std::optional<std::string> behind = std::nullopt;  // behind the call line, where not the file
    };
    const Case cases[] = {
        {std::nullopt, zw::kScratchReady, 0, 0, ""},  // a missing file gets the call line alone
        {call + "@ECHO OFF\r\n", zw::kNoChange, 1, 1},
        {"@ECHO OFF\r\n" + call, zw::kNoChange, 2, 1},
        {"REM " + call + "@ECHO OFF\r\n", zw::kScratchReady, 2, 1},
        {"@" + call, zw::kNoChange, 1, 1},
        {" " + call, zw::kNoChange, 1, 1},
        {"Rem " + call, zw::kNoChange, 1, 1},
        {"ECHO " + call, zw::kScratchReady, 1, 1},
        {"; " + call, zw::kScratchReady, 1, 1},
        {"rem zweiwelt zweiwelt\r\nzweiwelt zweiwelt", zw::kNoChange, 2, 2},
        {"Zweiwelt Zweiwelt\r\n", zw::kScratchReady, 1, 0},
        {"REM " + call + "A\r\n" + call + "B\r\n", zw::kNoChange, 3, 2},
        {"SET X=" + std::string(300, 'X') + " " + call, zw::kNoChange, 1, 1},
        {"", zw::kScratchReady, 0, 0},
        {"ECHO ZWEIWELT", zw::kScratchReady, 1, 0, "ECHO ZWEIWELT\r\n"},  // the last line gets its CR LF
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.value_or("(none)"));
        sim::Pc pc = PcWithFile("C:\\DOS-02", c.file, 35);
        uint8_t result = 9;
        zw::CallLineSearch found;
        sim::RunProgram(pc, [&](zw::Machine& m) {
            found = zw::FindCallLine(m, "C:\\DOS-02"_t);
            result = zw::InsertCallLine(m, "C:\\DOS-02"_t, zw::kScratchAutoexec);
        }, {});
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(found.lines, c.lines);
        EXPECT_EQ(found.matches, c.matches);
        EXPECT_EQ(found.active, result == zw::kNoChange);
        EXPECT_EQ(pc.HostReadFile("C:\\DOS-02"), c.file);
        if (result == zw::kScratchReady) {
            EXPECT_EQ(pc.HostReadFile("C:\\SYSTEME\\PFAD_DAT"), call + c.behind.value_or(*c.file));
        } else {
            EXPECT_FALSE(pc.HostAttributes("C:\\SYSTEME\\PFAD_DAT"));
        }
    }
}

// The parked user's files come back; a missing one leaves its "[F]" and the substitute goes
// all the same, so no CONFIG.SYS is left.
TEST(PathPatcher, StartFilesBack) {
    for (const bool withConfigZwo : {true, false}) {
        SCOPED_TRACE(withConfigZwo);
        sim::Pc pc;
        pc.HostWriteFile("C:\\CONFIG.SYS", "FILES=30\r\n");
        pc.HostWriteFile("C:\\AUTOEXEC.BAT", "EINBAUEN D D\r\n");
        if (withConfigZwo) pc.HostWriteFile("C:\\CONFIG.ZWO", "DEVICE=C:\\DOS\\HIMEM.SYS\r\n", 33);
        pc.HostWriteFile("C:\\AUTOEXEC.ZWO", "PATH C:\\DOS\r\n");
        sim::RunProgram(pc, [](zw::Machine& m) {
            zw::Console con(m);
            con.GotoXY(1, 1);
            zw::RestoreStartFiles(m, con);
        }, {});
        EXPECT_EQ(pc.HostReadFile("C:\\CONFIG.SYS"),
                  withConfigZwo ? std::optional<std::string>("DEVICE=C:\\DOS\\HIMEM.SYS\r\n") : std::nullopt);
        if (withConfigZwo) {
            EXPECT_EQ(pc.HostAttributes("C:\\CONFIG.SYS"), 33);
        }
        EXPECT_EQ(pc.HostReadFile("C:\\AUTOEXEC.BAT"), "PATH C:\\DOS\r\n");
        for (const char* gone : {"C:\\CONFIG.ZWO", "C:\\AUTOEXEC.ZWO", "C:\\C#", "C:\\A#"})
            EXPECT_FALSE(pc.HostAttributes(gone)) << gone;
        EXPECT_EQ(probe::StartsWith(pc, 1, 1, "[F]"), !withConfigZwo);
    }
}

}  // namespace
