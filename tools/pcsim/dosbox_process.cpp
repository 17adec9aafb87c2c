// Starting DOSBox headless and waiting for it a bounded time.
#include "tools/pcsim/dosbox_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

namespace pcsim::dosbox {

ProcessEnd RunDosbox(const std::filesystem::path& config, const std::filesystem::path& log,
                     const std::filesystem::path& home, std::chrono::milliseconds limit) {
    const char* binary = std::getenv("PCSIM_DOSBOX");
    const std::string program = binary && *binary ? binary : "dosbox";
    const std::string configArg = config.string();
    const std::string homeVar = "HOME=" + home.string();

    ProcessEnd end;
    const pid_t pid = ::fork();
    if (pid < 0) return end;
    if (pid == 0) {
        const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int in = ::open("/dev/null", O_RDONLY);
        if (out < 0 || in < 0) ::_exit(127);
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::dup2(out, 2);
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::putenv(const_cast<char*>(homeVar.c_str()));
        ::execlp(program.c_str(), program.c_str(), "-conf", configArg.c_str(), "-noconsole",
                 static_cast<char*>(nullptr));
        ::_exit(127);
    }

    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    for (;;) {
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        if (!end.stopped && std::chrono::steady_clock::now() >= deadline) {
            ::kill(pid, SIGTERM);
            end.stopped = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    end.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    end.started = end.exitCode != 127;
    return end;
}

}  // namespace pcsim::dosbox
