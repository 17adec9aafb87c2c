// One QEMU process and its human monitor: started headless, asked through a Unix socket
// (keys, screen and memory, the diskette drive), ended with quit or SIGTERM.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pcsim::qemu {

class QemuMachine {
public:
    // Starts the binary (PCSIM_QEMU if set, else qemu-system-i386) with the arguments and a
    // monitor on `socket`; output goes to `log`. started() is false when that failed.
    QemuMachine(const std::vector<std::string>& arguments, const std::filesystem::path& socket,
                const std::filesystem::path& log);
    ~QemuMachine();  // ends QEMU if it still runs
    QemuMachine(const QemuMachine&) = delete;
    QemuMachine& operator=(const QemuMachine&) = delete;

    bool started() const { return connected_; }
    bool Running();                       // false once the process has ended
    int exitCode() const { return exitCode_; }

    // One monitor command; its answer (echo and prompt included), "" once QEMU is gone.
    std::string Command(const std::string& command);
    // count bytes of physical memory, through pmemsave into `scratch`.
    std::optional<std::string> Memory(uint32_t address, size_t count,
                                      const std::filesystem::path& scratch);
    // True when the guest reset the machine: -action reboot=shutdown,shutdown=pause stops it.
    bool StoppedAtReset();
    void Quit();

private:
    std::string ReadToPrompt(std::chrono::milliseconds limit);

    pid_t pid_ = -1;
    int socket_ = -1;
    bool connected_ = false;
    int exitCode_ = -1;
};

}  // namespace pcsim::qemu
