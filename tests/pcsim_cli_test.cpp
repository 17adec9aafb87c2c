// pcsim as a person uses it: the built binary run on PC folders in a temporary folder,
// its exit status, stdout and the folder afterwards.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sim/run.h"
#include "tests/pcsim_command.h"

namespace {

namespace fs = std::filesystem;
using pcsim_command::Quoted;
using pcsim_command::ReadFile;
using pcsim_command::Result;
using pcsim_command::WriteFile;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class PcsimCli : public testing::Test {
protected:
    // One plain PC for the tests that only read it or fail before writing.
    static void SetUpTestSuite() {
        root_ = fs::temp_directory_path() / ("pcsim_cli_test." + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
        ASSERT_EQ(Run({"new", (root_ / "plain").string()}).status, 0);
    }
    static void TearDownTestSuite() { fs::remove_all(root_); }

    static Result Run(const std::vector<std::string>& args) {
        return pcsim_command::Run(PCSIM_PATH, args, root_);
    }

    // A fresh PC for a test that changes it.
    static std::string NewPc(const std::string& name, const std::string& profile = "plain") {
        const std::string dir = (root_ / name).string();
        EXPECT_EQ(Run({"new", dir, "--profile", profile}).status, 0) << profile;
        return dir;
    }

    static std::string Plain() { return (root_ / "plain").string(); }
    static std::string Host(const std::string& name) { return (root_ / name).string(); }

    static inline fs::path root_;
};

TEST_F(PcsimCli, ArgumentErrorsExitWith2) {
    WriteFile(Host("short.bin"), std::string(511, 'x'));
    WriteFile(Host("long.bin"), std::string(513, 'x'));
    fs::create_directories(Host("busy"));
    WriteFile(Host("busy") + "/file", "x");
    const std::string pc = Plain();
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"frobnicate"},
        {"new"},
        {"new", Host("busy")},
        {"new", Host("fresh"), "--profile", "no-such-profile"},
        {"run", pc},
        {"run", pc, "--", "NOSUCH"},
        {"run", pc, "--keys", "ENTER BOGUS", "--", "ZWEIWELT"},
        {"run", pc, "--engine", "bochs", "--", "ZWEIWELT"},
        {"run", pc, "--limit", "0", "--engine", "qemu", "--", "ZWEIWELT"},
        {"run", pc, "--limit", "90s", "--engine", "qemu", "--", "ZWEIWELT"},
        {"run", pc, "--cwd", "SYSTEME", "--", "ZWEIWELT"},
        {"run", pc, "--cwd", "C:SYSTEME", "--", "ZWEIWELT"},
        {"run", pc, "--cwd", "C:\\NO-SUCH", "--", "ZWEIWELT"},
        {"run", pc, "--cwd", "A:\\", "--", "ZWEIWELT"},  // no diskette in
        {"run", pc, "--frobnicate", "--", "ZWEIWELT"},
        {"run", Host("no-such-pc"), "--", "ZWEIWELT"},
        {"run", pc, "--", "ZWEIWELT", std::string(130, 'X')},
        {"play", pc, "--engine", "dosbox", "--", "ZWEIWELT"},
        {"ls", pc},
        {"ls", pc, "C:\\NO-SUCH"},
        {"ls", pc, "Q:\\"},
        {"cat", pc, "C:\\DOS"},
        {"put", pc, "C:\\X.TXT", Host("no-such-host-file")},
        {"put", pc, "C:\\X.TXT", Host("busy")},  // a folder
        {"rm", pc, "C:\\NO-SUCH"},
        {"mkdir", pc, "C:\\DOS"},
        {"attrib", pc, "C:\\COMMAND.COM", "+X"},
        {"attrib", pc, "C:\\COMMAND.COM", "+D"},
        {"bootsector", pc},
        {"bootsector", pc, "--write", Host("short.bin")},
        {"bootsector", pc, "--write", Host("long.bin")},
        {"set", pc},
        {"set", pc, "nosuch=1"},
        {"set", pc, "dos"},
    };
    for (const auto& args : cases) {
        std::string shown;
        for (const std::string& arg : args) shown += arg + ' ';
        const Result result = Run(args);
        EXPECT_EQ(result.status, 2) << shown;
        EXPECT_FALSE(result.err.empty()) << shown;
    }
}

TEST_F(PcsimCli, RunPrintsTheScreenThenHowTheProgramEndedOnEveryProfile) {
    // ESC leaves the error screen of a PC not installed yet; on a complete PC it stops the
    // menu's countdown and ENTER keeps the active system; the space bar goes on from the
    // prepared screen, where ESC and ENTER do nothing.
    for (const std::string profile :
         {"plain", "prepared-c", "prepared-d", "complete-dos", "complete-w95"}) {
        const std::string pc = NewPc("run-" + profile, profile);
        const std::string dump = Host("screen-" + profile + ".bin");
        const Result result =
            Run({"run", pc, "--keys", "ESC ENTER SPACE", "--dump", dump, "--", "zweiwelt.exe", "ZWEIWELT"});
        ASSERT_EQ(result.status, 0) << profile << ": " << result.err;
        const std::vector<std::string> lines = Lines(result.out);
        ASSERT_EQ(lines.size(), 26u) << profile << ":\n" << result.out;
        EXPECT_TRUE(lines[25].starts_with("exit ") || lines[25] == "restart") << lines[25];
        for (int row = 0; row < 25; ++row) EXPECT_FALSE(lines[row].ends_with(" ")) << row;

        // The dump is the printed screen as video memory holds it: character, attribute.
        const std::string bytes = ReadFile(dump);
        ASSERT_EQ(bytes.size(), 4000u) << profile;
        std::array<uint16_t, 80 * 25> cells;
        for (size_t i = 0; i < cells.size(); ++i)
            cells[i] = static_cast<uint16_t>(static_cast<uint8_t>(bytes[2 * i]) |
                                             static_cast<uint8_t>(bytes[2 * i + 1]) << 8);
        EXPECT_EQ(sim::ScreenAsUtf8(cells) + lines[25] + "\n", result.out) << profile;
    }
}

TEST_F(PcsimCli, KeysThatRunOutStopWith3AndStillPrintTheScreen) {
    const std::string pc = NewPc("keys-out");
    const Result result = Run({"run", pc, "--", "ZWEIWELT", "ZWEIWELT"});
    EXPECT_EQ(result.status, 3);
    EXPECT_EQ(Lines(result.out).size(), 25u) << result.out;
    EXPECT_NE(result.out.find("ESC = Abbruch"), std::string::npos) << result.out;
    EXPECT_FALSE(result.err.empty());
}

// The key script's diskette changes are checked against the shelf before the run; one that
// cannot happen stops with 2 and says why, and the PC stays as it was.
TEST_F(PcsimCli, DisketteChangesOfTheKeyScript) {
    const std::string pc = NewPc("shelf", "complete-dos");
    struct Case {
        std::vector<std::string> options;
        std::string message;
    };
    const Case cases[] = {
        {{"--keys", "DISK-IN:NOSUCH"},
         "DISK-IN:NOSUCH: no diskette of that name on the shelf (it holds RESCUE; EMPTY is a new one)"},
        {{"--keys", "DOWN DISK-OUT"}, "DISK-OUT: drive A: holds no diskette then"},
        {{"--keys", "DISK-IN:RESCUE DISK-IN:EMPTY"}, "drive A: holds a diskette then"},
        {{"--keys", "DISK-IN:RESCUE", "--engine", "dosbox"},
         "the DOSBox engine cannot change diskettes during a run"},
        // QEMU changes diskettes: its script is checked as the simulated PC's is.
        {{"--keys", "DOWN DISK-OUT", "--engine", "qemu"}, "DISK-OUT: drive A: holds no diskette then"},
        // QEMU types keys by name: a character its keyboard has no key for is refused too.
        {{"--keys", "ü", "--engine", "qemu"}, "key code 129 cannot be typed in QEMU"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"run", pc};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.insert(args.end(), {"--", "ZWEIWELT", "ZWEIWELT"});
        const Result result = Run(args);
        EXPECT_EQ(result.status, 2) << c.message;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_TRUE(result.out.empty()) << c.message;
    }
    EXPECT_TRUE(fs::is_directory(pc + "/shelf/RESCUE"));
    EXPECT_FALSE(fs::exists(pc + "/A"));

    // The rescue floppy in, found by the confirmation, out again: the switch goes on and the
    // floppy is back on the shelf.
    const Result result = Run({"run", pc, "--keys", "DOWN ENTER DISK-IN:RESCUE ENTER DISK-OUT ENTER",
                               "--", "ZWEIWELT", "ZWEIWELT"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(fs::is_directory(pc + "/shelf/RESCUE/SYSTEME"));
    EXPECT_FALSE(fs::exists(pc + "/A"));
}

// disk-in and disk-out between runs: the rescue floppy into A: (the next boot starts from
// it) and back to the shelf under its name; what cannot happen is refused with status 2 and
// the folder as it was.
TEST_F(PcsimCli, DiskettesGoInAndOutWhileThePcIsOff) {
    const std::string pc = NewPc("drive", "complete-dos");
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;  // what stderr holds, "" for nothing
        bool inDrive;         // the rescue floppy in A: afterwards
    };
    const Case cases[] = {
        {{"disk-out", pc}, 2, "DISK-OUT: drive A: holds no diskette", false},
        {{"disk-in", pc, "NOSUCH"}, 2, "no diskette of that name on the shelf (it holds RESCUE", false},
        {{"disk-in", pc}, 2, "usage: pcsim disk-in DIR NAME|EMPTY", false},
        {{"disk-in", pc, "RESCUE"}, 0, "", true},
        {{"disk-in", pc, "EMPTY"}, 2, "drive A: holds a diskette; DISK-OUT first", true},
        {{"disk-out", pc}, 0, "", false},
    };
    for (const Case& c : cases) {
        const Result result = Run(c.args);
        EXPECT_EQ(result.status, c.status) << c.args[0] << " " << c.message;
        if (c.message.empty()) EXPECT_EQ(result.err, "");
        else EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_EQ(fs::exists(pc + "/A/SYSTEME/REPARIER.EXE"), c.inDrive) << c.args[0] << " " << c.message;
        EXPECT_EQ(fs::is_directory(pc + "/shelf/RESCUE"), !c.inDrive) << c.args[0] << " " << c.message;
    }
    ASSERT_EQ(Run({"disk-in", pc, "RESCUE"}).status, 0);
    const Result boot = Run({"boot", pc, "--keys", ""});
    EXPECT_NE(boot.out.find("boot 1: MS-DOS 6.22 from A:"), std::string::npos) << boot.out;
}

TEST_F(PcsimCli, FilesGoInAndComeOutByteForByte) {
    const std::string pc = NewPc("files");
    const std::string bytes = std::string("\x00\xff\r\nZWEIWELT\x1a", 13);
    WriteFile(Host("data.bin"), bytes);
    // A name with three C4h bytes, typed as Unicode.
    const std::string name = "C:\\SYSTEME\\BOOT-DOS.\u2500\u2500\u2500";
    ASSERT_EQ(Run({"mkdir", pc, "C:/systeme"}).status, 0);
    ASSERT_EQ(Run({"put", pc, name, Host("data.bin")}).status, 0);
    EXPECT_EQ(Run({"cat", pc, "c:\\systeme\\boot-dos.\u2500\u2500\u2500"}).out, bytes);
    EXPECT_EQ(Run({"attrib", pc, name}).out, "A\n");

    ASSERT_EQ(Run({"attrib", pc, name, "+R", "+h", "-A"}).status, 0);
    EXPECT_EQ(Run({"attrib", pc, name}).out, "RH\n");
    const Result listing = Run({"ls", pc, "C:\\SYSTEME"});
    EXPECT_EQ(listing.status, 0);
    EXPECT_EQ(listing.out, "BOOT-DOS.\u2500\u2500\u2500         13  RH\n");
    EXPECT_EQ(Run({"ls", pc, name}).out, listing.out);
    EXPECT_NE(Run({"ls", pc, "C:\\"}).out.find("SYSTEME      <DIR>       D\n"), std::string::npos);
    EXPECT_EQ(Run({"attrib", pc, "C:\\SYSTEME"}).out, "D\n");

    ASSERT_EQ(Run({"rm", pc, "C:\\SYSTEME"}).status, 0);
    EXPECT_EQ(Run({"ls", pc, name}).status, 2);
}

TEST_F(PcsimCli, BootSectorRoundTrip) {
    const std::string pc = NewPc("bootsector");
    std::string sector(512, '\0');
    for (int i = 0; i < 512; ++i) sector[i] = static_cast<char>(i * 7);
    WriteFile(Host("mine.bin"), sector);
    ASSERT_EQ(Run({"bootsector", pc, "--write", Host("mine.bin")}).status, 0);
    ASSERT_EQ(Run({"bootsector", pc, "--read", Host("back.bin")}).status, 0);
    EXPECT_EQ(ReadFile(Host("back.bin")), sector);
}

TEST_F(PcsimCli, SettingsTakeEveryDocumentedForm) {
    const std::string pc = NewPc("settings");
    const std::vector<std::string> settings = {
        "dos=6.22",     "dos=7.0",        "smartdrv=none",       "smartdrv=multiplex",
        "smartdrv=device", "diskette=present", "diskette=write-protected", "diskette=none",
        "cdrom=E",      "cdrom=E:2",      "cdrom=none",          "free.C=150000000",
        "video=vga",    "video=ega",      "video=none",          "video=1A",
        "model=FC",     "ctrlbreak=on",   "ctrlbreak=off",       "videomode=7",
        "video-mode=3", "text-rows=50",   "text-rows=25",
    };
    for (const std::string& setting : settings) {
        const Result result = Run({"set", pc, setting});
        EXPECT_EQ(result.status, 0) << setting << ": " << result.err;
    }
}

// Settings that would be kept wrong are refused, the message naming what was given, and
// the PC stays as it was.
TEST_F(PcsimCli, SettingsKeptWrongAreRefusedByValue) {
    const std::string pc = NewPc("settings-refused");
    const std::string ini = ReadFile(pc + "/pc.ini");
    const std::vector<std::string> settings = {
        "free.C=4294967295",              // the drive's size would pass 32 bits
        "drive.C.cluster=128",            // 64 KB clusters
        "attr.C:\\AUTOEXEC.BAT=40",      // the volume-label bit on a file
        "attr.C:\\AUTOEXEC.BAT=48",      // the directory bit on a file
        "smartdrv=none ",                 // a trailing blank
        "attr.C:\\CONFIG.SYSTEM=33",      // no file of that name (CONFIG.SYS is another)
        "free.C=5000000000",
    };
    for (const std::string& setting : settings) {
        const Result result = Run({"set", pc, setting});
        EXPECT_EQ(result.status, 2) << setting;
        EXPECT_NE(result.err.find(setting.substr(setting.find('=') + 1)), std::string::npos)
            << setting << ": " << result.err;
    }
    EXPECT_EQ(ReadFile(pc + "/pc.ini"), ini);
}

// Host-side commands take a name as the one file it names: a long one that MS-DOS would cut
// to another name is refused with 1, and nothing happens.
TEST_F(PcsimCli, NamesLongerThanEightDotThreeAreRefusedWith1) {
    const std::string pc = NewPc("long-names");
    WriteFile(Host("one.bin"), "1");
    const std::vector<std::vector<std::string>> cases = {
        {"rm", pc, "C:\\CONFIG.SYSTEM"},
        {"cat", pc, "C:\\CONFIG.SYSTEM"},
        {"ls", pc, "C:\\AUTOEXEC.BATCH"},
        {"attrib", pc, "C:\\COMMAND.COMX", "+R"},
        {"put", pc, "C:\\CONFIG.SYSTEM", Host("one.bin")},
        {"mkdir", pc, "C:\\DOSDOSDOSDOS"},
        {"ls", pc, "C:\\DOSDOSDOSDOS\\X"},
        {"run", pc, "--cwd", "C:\\DOSDOSDOSDOS", "--", "ZWEIWELT"},
    };
    for (const auto& args : cases) {
        const Result result = Run(args);
        EXPECT_EQ(result.status, 1) << args[0] << ' ' << args[2];
        EXPECT_NE(result.err.find("8.3"), std::string::npos) << result.err;
    }
    EXPECT_EQ(Run({"attrib", pc, "C:\\CONFIG.SYS"}).out, "A\n");
    EXPECT_EQ(ReadFile(pc + "/C/CONFIG.SYS").empty(), false);
}

// A save rewrites only what changed (renamed into place: a new inode), and the files of a
// PC it did not touch keep theirs.
TEST_F(PcsimCli, ASaveWritesOnlyWhatChanged) {
    const std::string pc = NewPc("only-changed", "complete-dos");
    struct stat before {}, after {}, ini {}, iniAfter {};
    ASSERT_EQ(::stat((pc + "/C/COMMAND.COM").c_str(), &before), 0);
    ASSERT_EQ(::stat((pc + "/pc.ini").c_str(), &ini), 0);
    ASSERT_EQ(Run({"attrib", pc, "C:\\COMMAND.COM", "+R"}).status, 0);
    ASSERT_EQ(::stat((pc + "/C/COMMAND.COM").c_str(), &after), 0);
    ASSERT_EQ(::stat((pc + "/pc.ini").c_str(), &iniAfter), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_NE(iniAfter.st_ino, ini.st_ino);
    EXPECT_NE(ReadFile(pc + "/pc.ini").find("attr.C:\\COMMAND.COM=33"), std::string::npos);
}

// Many commands at once on one PC folder run one after the other: every change is kept,
// no file is lost and the folder still loads.
TEST_F(PcsimCli, ConcurrentCommandsLoseNothing) {
    const std::string pc = NewPc("concurrent", "complete-dos");
    const auto files = [&] {
        size_t n = 0;
        for (const auto& entry : fs::recursive_directory_iterator(pc)) n += entry.is_regular_file();
        return n;
    };
    const size_t before = files();
    std::string script;
    for (int i = 0; i < 10; ++i) {
        script += Quoted(PCSIM_PATH) + " attrib " + Quoted(pc) + " 'C:\\AUTOEXEC.BAT' +R & ";
        script += Quoted(PCSIM_PATH) + " set " + Quoted(pc) + " ctrlbreak=on & ";
        script += Quoted(PCSIM_PATH) + " put " + Quoted(pc) + " 'C:\\NEW" + std::to_string(i) +
                  ".TXT' " + Quoted(pc + "/C/CONFIG.SYS") + " & ";
    }
    script += "wait";
    ASSERT_EQ(std::system(("(" + script + ") 2>/dev/null").c_str()), 0);
    EXPECT_EQ(files(), before + 10);
    EXPECT_EQ(Run({"attrib", pc, "C:\\AUTOEXEC.BAT"}).out, "RA\n");
    EXPECT_NE(ReadFile(pc + "/pc.ini").find("ctrl-break=on"), std::string::npos);
}

// A host disk that fills up (here: a file size limit) fails the command with 1 and leaves
// the PC folder exactly as it was.
TEST_F(PcsimCli, AFullDiskFailsTheSaveAndKeepsThePc) {
    const std::string pc = NewPc("full-disk");
    WriteFile(Host("big.bin"), std::string(100000, 'x'));
    std::map<std::string, std::string> before;
    for (const auto& entry : fs::recursive_directory_iterator(pc))
        if (entry.is_regular_file()) before[entry.path().string()] = ReadFile(entry.path());
    const std::string command = "ulimit -f 16; trap '' XFSZ; " + Quoted(PCSIM_PATH) + " put " +
                                Quoted(pc) + " 'C:\\BIG.BIN' " + Quoted(Host("big.bin")) +
                                " 2>/dev/null";
    const int raw = std::system(("bash -c " + Quoted(command)).c_str());
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 1);
    std::map<std::string, std::string> after;
    for (const auto& entry : fs::recursive_directory_iterator(pc))
        if (entry.is_regular_file()) after[entry.path().string()] = ReadFile(entry.path());
    EXPECT_TRUE(after == before);
    // The same for a screen dump onto a full device.
    EXPECT_EQ(Run({"run", pc, "--keys", "ESC", "--dump", "/dev/full", "--", "ZWEIWELT",
                   "ZWEIWELT"}).status, 1);
}

// A dump written into the PC's own drive folder is there after the run, as a file of the PC.
TEST_F(PcsimCli, ADumpInsideThePcFolderStays) {
    const std::string pc = NewPc("dump-inside");
    ASSERT_EQ(Run({"run", pc, "--keys", "ESC", "--dump", pc + "/C/SCREEN.BIN", "--", "ZWEIWELT",
                   "ZWEIWELT"}).status, 0);
    EXPECT_EQ(ReadFile(pc + "/C/SCREEN.BIN").size(), 4000u);
    EXPECT_EQ(Run({"ls", pc, "C:\\SCREEN.BIN"}).status, 0);
}

// What a PC folder cannot hold stops the load with a message naming it and status 1 (the
// simulator refuses it; 2 is for a folder that is not there); the folder is left as it is.
TEST_F(PcsimCli, FoldersThatAreNoPcAreNotTouched) {
    struct Case {
        const char* what;
        std::string setup;  // shell commands run in the PC folder
        const char* message;
    } cases[] = {
        {"link", "ln -s /dev/zero C/ZERO", "link"},
        {"fifo", "mkfifo C/FIFO", "neither a file nor a folder"},
        {"long name", "echo x > C/longname.text", "8.3"},
        {"4 GiB", "truncate -s 4G C/BIG.BIN", "4294967296"},
        {"byte-order mark", "printf '\\357\\273\\277' | cat - pc.ini > x && mv x pc.ini",
         "byte-order mark"},
        {"disk image", "truncate -s 3100000 hd0.img", "3100000"},
        {"blank", "echo 'ctrl-break=on ' >> pc.ini", "'ctrl-break=on '"},
    };
    for (const Case& c : cases) {
        const std::string pc = NewPc(std::string("no-pc-") + c.what);
        ASSERT_EQ(std::system(("cd " + Quoted(pc) + " && " + c.setup).c_str()), 0) << c.what;
        const std::string ini = ReadFile(pc + "/pc.ini");
        const Result result = Run({"attrib", pc, "C:\\CONFIG.SYS", "+R"});
        EXPECT_EQ(result.status, 1) << c.what;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << c.what << ": " << result.err;
        EXPECT_EQ(ReadFile(pc + "/pc.ini"), ini) << c.what;
        EXPECT_TRUE(fs::exists(fs::symlink_status(pc + "/C/CONFIG.SYS"))) << c.what;
    }
}

// A file removed on the host, or the diskette taken out by removing A/, takes its attributes
// along: a warning, and the next save drops the line.
TEST_F(PcsimCli, AttributesOfFilesThatAreGoneAreDropped) {
    const std::string pc = NewPc("gone");
    WriteFile(Host("one.bin"), "1");
    ASSERT_EQ(Run({"set", pc, "diskette=present"}).status, 0);
    ASSERT_EQ(Run({"put", pc, "A:\\DISK.TXT", Host("one.bin")}).status, 0);
    ASSERT_EQ(Run({"attrib", pc, "A:\\DISK.TXT", "+R"}).status, 0);
    ASSERT_EQ(Run({"attrib", pc, "C:\\CONFIG.SYS", "+H"}).status, 0);
    ASSERT_EQ(Run({"mkdir", pc, "C:\\VERSTECK"}).status, 0);
    ASSERT_EQ(Run({"attrib", pc, "C:\\VERSTECK", "+H"}).status, 0);
    fs::remove(pc + "/C/CONFIG.SYS");
    fs::remove_all(pc + "/A");
    fs::remove(pc + "/C/VERSTECK");
    WriteFile(pc + "/C/VERSTECK", "a file now");
    const Result listing = Run({"ls", pc, "C:\\"});
    EXPECT_EQ(listing.status, 0);
    EXPECT_NE(listing.err.find("CONFIG.SYS"), std::string::npos) << listing.err;
    EXPECT_NE(listing.err.find("DISK.TXT"), std::string::npos) << listing.err;
    EXPECT_NE(listing.err.find("VERSTECK is no directory"), std::string::npos) << listing.err;
    ASSERT_EQ(Run({"set", pc, "ctrlbreak=on"}).status, 0);
    const std::string ini = ReadFile(pc + "/pc.ini");
    EXPECT_EQ(ini.find("attr.C:\\CONFIG.SYS"), std::string::npos) << ini;
    EXPECT_EQ(ini.find("attr.A:"), std::string::npos) << ini;
    EXPECT_EQ(ini.find("attr.C:\\VERSTECK"), std::string::npos) << ini;
    EXPECT_TRUE(Run({"ls", pc, "C:\\"}).err.empty());
}

}  // namespace
