// The QEMU engine's own paths: the warm restart through port 64h and through the jump to
// FFFF:0000, a hang stopped at the limit, a kernel stop, names with byte C4h on a real FAT,
// and the disk taken back with its attributes.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>

#include "tests/dosbox/engine_fixture.h"
#include "tools/pcsim/qemu_boot.h"
#include "tools/pcsim/qemu_session.h"

namespace {

using namespace dosbox_test;
using pcsim::EngineResult;
using Kind = EngineResult::Kind;
using namespace std::string_view_literals;

void WriteFile(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

class QemuEngine : public testing::Test {
protected:
    void SetUp() override {
        const std::string missing = QemuToolsMissing();
        ASSERT_TRUE(missing.empty()) << missing;
    }
    // A small program of the given bytes, run on pc.
    EngineResult RunBytes(sim::Pc& pc, const char* name, std::string_view code,
                          std::chrono::seconds limit = std::chrono::seconds(60)) {
        const fs::path program = work_.path() / name;
        WriteFile(program, code);
        pcsim::EngineJob job;
        job.program = program;
        job.limit = limit;
        return pcsim::qemu::RunInQemu(pc, job);
    }
    WorkFolder work_;
};

TEST_F(QemuEngine, RestartProgramResetsThroughTheKeyboardController) {
    const fs::path program = pcsim::DosProgramFolder() / "RESTART.EXE";
    ASSERT_TRUE(fs::exists(program)) << program;
    sim::Pc pc;
    ASSERT_TRUE(sim::MakeProfile("plain", pc));
    pcsim::EngineJob job;
    job.program = program;
    const EngineResult result = pcsim::qemu::RunInQemu(pc, job);
    EXPECT_EQ(result.kind, Kind::Restarted) << result.message;
    EXPECT_TRUE(result.screen) << "QEMU stops at the reset, so the screen is still there";
}

// SeaBIOS at FFFF:0000 after its start-up has run: it resets the machine itself (the same
// stop as the controller's reset), so the jump is seen as a restart too.
TEST_F(QemuEngine, JumpToTheResetVectorIsARestart) {
    sim::Pc pc;
    const EngineResult result = RunBytes(pc, "JUMP.COM", "\xEA\x00\x00\xFF\xFF"sv);  // jmp far FFFF:0000
    EXPECT_EQ(result.kind, Kind::Restarted) << result.message;
}

TEST_F(QemuEngine, HangIsStoppedAtTheLimitWithTheScreenKept) {
    sim::Pc pc;
    // Writes 'H' in the screen's corner, then spins on with the screen changing (an endless
    // count in the next cell), so neither "keys ran out" nor an exit can end it.
    const EngineResult result = RunBytes(
        pc, "HANG.COM",
        "\xB8\x00\xB8\x8E\xC0\x26\xC6\x06\x00\x00H\x26\xFE\x06\x02\x00\xEB\xF9"sv,
        // Processor time, which grows when fifteen machines share a host's caches: a limit
        // well past the boot's, so the program has run when it is stopped.
        std::chrono::seconds(20));
    EXPECT_EQ(result.kind, Kind::Hung) << result.message;
    ASSERT_TRUE(result.screen);
    EXPECT_EQ((*result.screen)[0], 'H') << result.message;
}

TEST_F(QemuEngine, InvalidOpcodeStopsTheRunAsAHang) {
    sim::Pc pc;
    const EngineResult result = RunBytes(pc, "BAD.COM", "\x0F\xFF");  // an undefined opcode
    EXPECT_EQ(result.kind, Kind::Hung) << result.message;
    EXPECT_NE(result.message.find("Invalid Opcode"), std::string::npos) << result.message;
}

// A program that overwrites its own memory control block: the kernel's report or the
// runner's walk of the chain afterwards turns the end into a hang with the reason.
TEST_F(QemuEngine, DestroyedMemoryChainIsAHang) {
    sim::Pc pc;
    // mov ax,cs; dec ax; mov es,ax; mov byte [es:0],0; mov ax,4C00h; int 21h
    const EngineResult result = RunBytes(
        pc, "MCB.COM", "\x8C\xC8\x48\x8E\xC0\x26\xC6\x06\x00\x00\x00\xB8\x00\x4C\xCD\x21"sv);
    EXPECT_EQ(result.kind, Kind::Hung) << result.message;
    EXPECT_FALSE(result.message.empty());
}

TEST_F(QemuEngine, WaitingWithNoKeyLeftIsKeysRanOut) {
    sim::Pc pc;
    // int 21h/07h twice: one key is typed, the second read waits.
    const EngineResult result = RunBytes(pc, "KEYS.COM", "\xB4\x07\xCD\x21\xB4\x07\xCD\x21\xB8\x00\x4C\xCD\x21"sv);
    EXPECT_EQ(result.kind, Kind::KeysRanOut) << result.message;
}

// The profiles' synthetic programs are tiny programs of ours that end with status 0, so a
// start file that runs them works on a real DOS.
TEST_F(QemuEngine, SyntheticProgramsEndWithStatusZero) {
    sim::Pc profile;
    ASSERT_TRUE(sim::MakeProfile("plain", profile));
    for (const char* name : {"KEYB.COM", "SMARTDRV.EXE", "COMMAND.COM"}) {
        SCOPED_TRACE(name);
        const std::string path = std::string(name) == "COMMAND.COM" ? "C:\\COMMAND.COM"
                                                                    : std::string("C:\\DOS\\") + name;
        const std::optional<std::string> bytes = profile.HostReadFile(path);
        ASSERT_TRUE(bytes);
        sim::Pc pc;
        const EngineResult result = RunBytes(pc, name, *bytes);
        ASSERT_EQ(result.kind, Kind::Exited) << result.message;
        EXPECT_EQ(int{result.status}, 0);
    }
}

// The profiles' start files, run line by line by FreeCOM (taken from the FreeDOS diskette):
// every program they start is there and ends, so nothing is printed but the echo of the lines
// before "@ECHO OFF" (the switcher's line stands first).
TEST_F(QemuEngine, ProfileStartFilesRunOnFreeCom) {
    const fs::path shell = work_.path() / "COMMAND.COM";
    ASSERT_EQ(std::system(("mcopy -n -i " + Quote(pcsim::qemu::FreedosDiskette().string()) +
                           " ::COMMAND.COM " + Quote(shell.string()))
                              .c_str()),
              0);
    for (const char* profile : {"plain", "complete-dos", "complete-w95"}) {
        SCOPED_TRACE(profile);
        sim::Pc pc;
        ASSERT_TRUE(sim::MakeProfile(profile, pc));
        std::string echoed;  // what the shell echoes, blanks left out as below
        std::istringstream lines(pc.HostReadFile("C:\\AUTOEXEC.BAT").value_or(""));
        for (std::string line; std::getline(lines, line) && !line.starts_with("@ECHO OFF");)
            for (char c : "C:\\>" + line)
                if (c != ' ' && c != '\r') echoed += c;
        pcsim::EngineJob job;
        job.program = shell;
        job.tail = " /C C:\\AUTOEXEC.BAT";
        const EngineResult result = pcsim::qemu::RunInQemu(pc, job);
        ASSERT_EQ(result.kind, Kind::Exited) << result.message;
        EXPECT_EQ(int{result.status}, 0);
        ASSERT_TRUE(result.screen);
        std::string text;
        for (size_t i = 0; i < result.screen->size(); i += 2)
            if ((*result.screen)[i] != ' ' && (*result.screen)[i] != '\0') text += (*result.screen)[i];
        EXPECT_EQ(text, echoed) << "the shell printed more than the echo";
    }
}

// The DOSBox probe without the filter's own step: on a real FAT and a real DOS byte C4h needs
// no filter.
TEST_F(QemuEngine, NamesWithC4WorkOnARealFat) {
    sim::Pc pc;
    PrepareC4Probe(pc);
    pcsim::EngineJob job;
    job.program = ZW_C4PROBE;
    const EngineResult result = pcsim::qemu::RunInQemu(pc, job);
    ASSERT_EQ(result.kind, Kind::Exited) << result.message;
    EXPECT_EQ(int{result.status}, 0) << "the number of the step that failed";
    ExpectC4ProbeDone(pc);
}

// A program that ends at once: the disk comes back as it went in, attributes, empty and
// hidden directories, the volume label and the boot sector included.
TEST_F(QemuEngine, DiskComesBackAsItWentIn) {
    sim::Pc pc;
    ASSERT_TRUE(sim::MakeProfile("complete-dos", pc));
    pc.HostMkdir("C:\\LEER");
    pc.HostMkdir("C:\\VERSTECK");
    pc.HostSetAttributes("C:\\VERSTECK", zw::kAttrDirectory | zw::kAttrHidden);
    pc.HostWriteFile("C:\\VERSTECK\\NUR.LES", "r", 0x01);
    pc.HostWriteFile("A:\\DISK.TXT", "a", 0x20);
    pc.settings().diskette = sim::Diskette::Present;
    const fs::path before = work_.path() / "before";
    pc.SaveFolder(before);
    const EngineResult result = RunBytes(pc, "EXIT.COM", "\xB8\x07\x4C\xCD\x21"sv);
    ASSERT_EQ(result.kind, Kind::Exited) << result.message;
    EXPECT_EQ(int{result.status}, 7);
    const fs::path after = work_.path() / "after";
    pc.SaveFolder(after);
    EXPECT_EQ(DiskListing(after, true), DiskListing(before, true));
}

// The PC's Ctrl-Break setting goes in as the boot's BREAK= and comes back as the program left
// it, as the simulated PC keeps it.
TEST_F(QemuEngine, CtrlBreakSettingGoesInAndComesBack) {
    // mov ax,3300h; int 21h; mov al,dl; mov ah,4Ch; int 21h: the setting as the exit status.
    constexpr std::string_view kReport = "\xB8\x00\x33\xCD\x21\x88\xD0\xB4\x4C\xCD\x21"sv;
    // mov ax,3301h; mov dl,ON; int 21h; mov ax,4C00h; int 21h.
    const auto set = [](bool on) {
        return std::string("\xB8\x01\x33\xB2") + (on ? '\x01' : '\x00') +
               "\xCD\x21\xB8\x00\x4C\xCD\x21";
    };
    for (const bool on : {false, true}) {
        sim::Pc pc;
        pc.settings().ctrlBreak = on;
        const EngineResult report = RunBytes(pc, "REPORT.COM", kReport);
        ASSERT_EQ(report.kind, Kind::Exited) << report.message;
        EXPECT_EQ(int{report.status}, on ? 1 : 0);
        const EngineResult turned = RunBytes(pc, "SET.COM", set(!on));
        ASSERT_EQ(turned.kind, Kind::Exited) << turned.message;
        EXPECT_EQ(pc.settings().ctrlBreak, !on);
    }
}

}  // namespace
