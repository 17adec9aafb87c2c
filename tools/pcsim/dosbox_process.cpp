// Starting DOSBox headless and waiting for it a bounded time.
#include "tools/pcsim/dosbox_process.h"

#include <signal.h>
#include <sys/wait.h>

#include <cstdlib>
#include <thread>

#include "tools/pcsim/host_tool.h"

namespace pcsim::dosbox {

ProcessEnd RunDosbox(const std::filesystem::path& config, const std::filesystem::path& log,
                     const std::filesystem::path& home, std::chrono::milliseconds limit) {
    const char* binary = std::getenv("PCSIM_DOSBOX");
    const std::string program = binary && *binary ? binary : "dosbox";

    ProcessEnd end;
    const pid_t pid = SpawnLogged({program, "-conf", config.string(), "-noconsole"}, log,
                                  {{"SDL_VIDEODRIVER", "dummy"},
                                   {"SDL_AUDIODRIVER", "dummy"},
                                   {"HOME", home.string()}});
    if (pid < 0) return end;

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
