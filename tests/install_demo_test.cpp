// tools/install-demo's first steps in a pseudo-terminal, as a user meets them: its page of
// instructions, ENTER switches the plain PC on, the medium goes into A: and ANLAUFEN comes up
// from it, SPACE past the disk-cache notice to its main screen; Ctrl-C stops the PC and the
// script says where the PC is kept. The rest of the installation is the chain tests'.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

class DemoTerminal {
public:
    // The script runs on the test's own build, its PC folder made under tmp.
    explicit DemoTerminal(const fs::path& tmp) {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) return;
        const std::string slave = ::ptsname(master_);
        const std::string build = fs::path(PCSIM_PATH).parent_path().parent_path().string();
        child_ = ::fork();
        if (child_ == 0) {
            ::setsid();
            const int fd = ::open(slave.c_str(), O_RDWR);
            ::dup2(fd, 0), ::dup2(fd, 1), ::dup2(fd, 2);
            ::setenv("BUILD_DIR", build.c_str(), 1);
            ::setenv("TMPDIR", tmp.c_str(), 1);
            const std::string script = std::string(ZW_SOURCE_DIR) + "/tools/install-demo";
            ::execl(script.c_str(), "install-demo", static_cast<char*>(nullptr));
            ::_exit(127);
        }
    }
    ~DemoTerminal() {
        if (child_ > 0 && !ended_) {
            ::kill(child_, SIGKILL);
            ::waitpid(child_, nullptr, 0);
        }
        if (master_ >= 0) ::close(master_);
    }
    bool Started() const { return master_ >= 0 && child_ > 0; }

    // Reads the terminal until text has appeared since the last wait (or 60 s went by).
    bool WaitFor(const std::string& text) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (shown_.find(text) == std::string::npos && std::chrono::steady_clock::now() < end) {
            pollfd fd{master_, POLLIN, 0};
            if (::poll(&fd, 1, 100) <= 0) continue;
            char buffer[4096];
            const ssize_t n = ::read(master_, buffer, sizeof buffer);
            if (n <= 0) break;
            shown_.append(buffer, static_cast<size_t>(n));
        }
        const size_t at = shown_.find(text);
        if (at == std::string::npos) return false;
        shown_.erase(0, at + text.size());
        return true;
    }
    void Press(const std::string& keys) { ASSERT_EQ(::write(master_, keys.data(), keys.size()), ssize_t(keys.size())); }
    int ExitStatus() {
        int status = 0;
        ::waitpid(child_, &status, 0);
        ended_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    const std::string& Shown() const { return shown_; }

private:
    int master_ = -1;
    pid_t child_ = -1;
    bool ended_ = false;
    std::string shown_;
};

// The folder the demo makes its PC in, gone with the test.
struct DemoTmp {
    fs::path path = fs::temp_directory_path() / ("install_demo." + std::to_string(::getpid()));
    DemoTmp() { fs::create_directories(path); }
    ~DemoTmp() { fs::remove_all(path); }
};

TEST(InstallDemo, SwitchesThePlainPcOnAndAnlaufenComesUpFromTheMedium) {
    const DemoTmp tmp;
    DemoTerminal demo(tmp.path);
    ASSERT_TRUE(demo.Started());
    ASSERT_TRUE(demo.WaitFor("Press ENTER to switch the PC on.")) << demo.Shown();
    demo.Press("\r");
    ASSERT_TRUE(demo.WaitFor("EIN DATENTRÄGER-CACHE-PROGRAMM IST AKTIV.")) << demo.Shown();
    demo.Press(" ");
    ASSERT_TRUE(demo.WaitFor("INSTALLATIONSVORBEREITUNG FÜR DIE DATEIEN VON PC-ZWEIWELT")) << demo.Shown();
    ASSERT_TRUE(demo.WaitFor("ENTER = STARTEN")) << demo.Shown();
    demo.Press("\x03");
    ASSERT_TRUE(demo.WaitFor("The PC is kept in")) << demo.Shown();
    EXPECT_EQ(demo.ExitStatus(), 3);  // pcsim's status for a run stopped by Ctrl-C
}

}  // namespace
