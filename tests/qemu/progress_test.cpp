// pcsim boot and run on QEMU: on a terminal (a pseudo-terminal here) stderr has the status
// line, each step replacing the one before and the line cleared at the end; in a pipe
// nothing of it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/boot_round_trip.h"

namespace {

namespace fs = std::filesystem;

// pcsim with args, stderr a pseudo-terminal: what the terminal got, and the exit status.
std::string OnATerminal(const std::vector<std::string>& args, int& status) {
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return "no terminal";
    const std::string slave = ::ptsname(master);
    std::vector<char*> argv = {const_cast<char*>("pcsim")};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::setsid();
        const int terminal = ::open(slave.c_str(), O_RDWR), nowhere = ::open("/dev/null", O_RDWR);
        ::dup2(nowhere, 0), ::dup2(nowhere, 1), ::dup2(terminal, 2);
        ::execv(ZW_PCSIM, argv.data());
        ::_exit(127);
    }
    // Read while pcsim runs (a full terminal would hold it up), until it has ended.
    std::string shown;
    for (bool ended = false; !ended;) {
        ended = ::waitpid(child, &status, WNOHANG) == child;
        pollfd fd{master, POLLIN, 0};
        char buffer[4096];
        while (::poll(&fd, 1, ended ? 0 : 100) > 0) {
            const ssize_t n = ::read(master, buffer, sizeof buffer);
            if (n <= 0) break;
            shown.append(buffer, static_cast<size_t>(n));
        }
    }
    ::close(master);
    return shown;
}

TEST(Progress, ShownOnATerminalAndNothingOfItInAPipe) {
    const fs::path scratch = fs::temp_directory_path() / ("progress_test." + std::to_string(::getpid()));
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    const std::string pc = (scratch / "pc").string();
    ASSERT_EQ(boot_test::RunPcsim(ZW_PCSIM, "new " + pc + " --profile complete-dos", scratch).status, 0);
    struct Case {
        std::vector<std::string> args;
        std::vector<const char*> lines;  // each shown as the status line in turn
    };
    const Case cases[] = {
        {{"boot", pc, "--engine", "qemu", "--keys", "ENTER"},
         {"QEMU: booting the PC for real", "QEMU: boot 1: MS-DOS 6.22 from C:", "QEMU: up: MS-DOS 6.22"}},
        {{"run", pc, "--engine", "qemu", "--keys", "ENTER", "--", "ZWEIWELT", "ZWEIWELT"},
         {"QEMU: booting to run ZWEIWELT", "QEMU: ZWEIWELT waits for keys (0 of 1 typed)"}},
    };
    for (const Case& c : cases) {
        std::string command;
        for (const std::string& arg : c.args) command += " '" + arg + "'";
        const boot_test::Boot piped = boot_test::RunPcsim(ZW_PCSIM, command, scratch);
        EXPECT_EQ(piped.status, 0) << piped.out;
        EXPECT_EQ(piped.out.find('\033'), std::string::npos) << piped.out;

        int status = -1;
        const std::string shown = OnATerminal(c.args, status);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << shown;
        size_t at = 0;
        for (const char* line : c.lines) {
            at = shown.find(std::string("\r\033[K") + line, at);
            EXPECT_NE(at, std::string::npos) << line << " in " << shown;
        }
        EXPECT_TRUE(shown.ends_with("\r\033[K")) << shown;
    }
    fs::remove_all(scratch);
}

}  // namespace
