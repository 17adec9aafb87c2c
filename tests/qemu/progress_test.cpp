// pcsim boot's progress on QEMU: on a terminal (a pseudo-terminal here) stderr has the status
// line, each of the boot's events replacing the one before and the line cleared at the end;
// in a pipe nothing of it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/boot_round_trip.h"

namespace {

namespace fs = std::filesystem;

TEST(Progress, ShownOnATerminalAndNothingOfItInAPipe) {
    const fs::path scratch = fs::temp_directory_path() / ("progress_test." + std::to_string(::getpid()));
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    const std::string pc = (scratch / "pc").string();
    ASSERT_EQ(boot_test::RunPcsim(ZW_PCSIM, "new " + pc + " --profile complete-dos", scratch).status, 0);

    const boot_test::Boot piped = boot_test::RunPcsim(ZW_PCSIM, "boot " + pc + " --engine qemu --keys ENTER", scratch);
    EXPECT_EQ(piped.status, 0) << piped.out;
    EXPECT_EQ(piped.out.find('\033'), std::string::npos) << piped.out;

    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    const std::string slave = ::ptsname(master);
    const pid_t child = ::fork();
    if (child == 0) {
        ::setsid();
        const int terminal = ::open(slave.c_str(), O_RDWR), nowhere = ::open("/dev/null", O_RDWR);
        ::dup2(nowhere, 0), ::dup2(nowhere, 1), ::dup2(terminal, 2);
        ::execl(ZW_PCSIM, "pcsim", "boot", pc.c_str(), "--engine", "qemu", "--keys", "ENTER",
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // Read while the boot runs (a full terminal would hold it up), until it has ended.
    std::string shown;
    int status = 0;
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
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << shown;
    for (const char* line : {"\r\033[KQEMU: booting the PC for real", "\r\033[KQEMU: boot 1: MS-DOS 6.22 from C:",
                             "\r\033[KQEMU: up: MS-DOS 6.22"})
        EXPECT_NE(shown.find(line), std::string::npos) << line << " in " << shown;
    EXPECT_TRUE(shown.ends_with("\r\033[K")) << shown;
    fs::remove_all(scratch);
}

}  // namespace
