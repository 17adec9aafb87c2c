// Starting DOSBox headless and waiting for it a bounded time.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace pcsim::dosbox {

struct ProcessEnd {
    bool started = false;   // false: the dosbox binary could not be run
    bool stopped = false;   // true: still running at the limit, ended with SIGTERM
    int exitCode = -1;
};

// Runs DOSBox on the configuration file with no window and no sound, its output (stdout and
// stderr together) in `log`, HOME in `home` so no user configuration is read or written.
// The binary is PCSIM_DOSBOX if set, else "dosbox" on the PATH. A run still going after
// `limit` gets SIGTERM (never SIGKILL: DOSBox may still hold a disk write).
ProcessEnd RunDosbox(const std::filesystem::path& config, const std::filesystem::path& log,
                     const std::filesystem::path& home, std::chrono::milliseconds limit);

}  // namespace pcsim::dosbox
