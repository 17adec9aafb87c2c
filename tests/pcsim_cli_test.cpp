// pcsim as a person uses it: the built binary run on PC folders in a temporary folder,
// its exit status, stdout and the folder afterwards.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sim/run.h"

namespace {

namespace fs = std::filesystem;

struct Result {
    int status = -1;
    std::string out, err;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string Quoted(const std::string& arg) {
    std::string quoted = "'";
    for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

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
        std::string command = Quoted(PCSIM_PATH);
        for (const std::string& arg : args) command += ' ' + Quoted(arg);
        const fs::path out = root_ / "stdout", err = root_ / "stderr";
        command += " >" + Quoted(out.string()) + " 2>" + Quoted(err.string()) + " </dev/null";
        const int raw = std::system(command.c_str());
        Result result;
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        result.out = ReadFile(out);
        result.err = ReadFile(err);
        return result;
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
        {"run", pc, "--", "ANLAUFEN.EXE"},  // known, not built yet
        {"run", pc, "--keys", "ENTER BOGUS", "--", "ZWEIWELT"},
        {"run", pc, "--engine", "bochs", "--", "ZWEIWELT"},
        {"run", pc, "--cwd", "SYSTEME", "--", "ZWEIWELT"},
        {"run", pc, "--cwd", "C:SYSTEME", "--", "ZWEIWELT"},
        {"run", pc, "--cwd", "C:\\NO-SUCH", "--", "ZWEIWELT"},
        {"run", pc, "--frobnicate", "--", "ZWEIWELT"},
        {"run", Host("no-such-pc"), "--", "ZWEIWELT"},
        {"run", pc, "--", "ZWEIWELT", std::string(130, 'X')},
        {"play", pc, "--engine", "dosbox", "--", "ZWEIWELT"},
        {"ls", pc},
        {"ls", pc, "C:\\NO-SUCH"},
        {"ls", pc, "Q:\\"},
        {"cat", pc, "C:\\DOS"},
        {"put", pc, "C:\\X.TXT", Host("no-such-host-file")},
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
    // ESC leaves the one screen that waits for a key (plain: not installed yet).
    for (const std::string profile :
         {"plain", "prepared-c", "prepared-d", "complete-dos", "complete-w95"}) {
        const std::string pc = NewPc("run-" + profile, profile);
        const std::string dump = Host("screen-" + profile + ".bin");
        const Result result =
            Run({"run", pc, "--keys", "ESC", "--dump", dump, "--", "zweiwelt.exe", "ZWEIWELT"});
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
        "model=FC",     "ctrlbreak=on",   "ctrlbreak=off",
    };
    for (const std::string& setting : settings) {
        const Result result = Run({"set", pc, setting});
        EXPECT_EQ(result.status, 0) << setting << ": " << result.err;
    }
}

}  // namespace
