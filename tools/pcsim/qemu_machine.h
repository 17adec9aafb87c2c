// One QEMU process and its three sockets: the human monitor (screen and memory, the diskette
// drive), the QMP socket that reports a reset the moment it happens, and COM1, the line on
// which the runner on the machine says what the program does and the host answers.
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
    // What the machine did while the host waited for it.
    enum class Event { Signal, Reset, Ended, Quiet };

    // Starts the binary (PCSIM_QEMU if set, else qemu-system-i386) with the arguments and the
    // memory size (PCSIM_QEMU_MEMORY MB, else 16), stopped before its first instruction, connects the three sockets in `folder` and lets it run;
    // output goes to `log`. started() is false when any of that failed.
    QemuMachine(const std::vector<std::string>& arguments, const std::filesystem::path& folder,
                const std::filesystem::path& log);
    ~QemuMachine();  // ends QEMU if it still runs
    QemuMachine(const QemuMachine&) = delete;
    QemuMachine& operator=(const QemuMachine&) = delete;

    bool started() const { return started_; }
    pid_t pid() const { return pid_; }
    bool Running();                       // false once the process has ended
    int exitCode() const { return exitCode_; }
    // After Event::Ended: the exit status, once the process is gone (ended after 5 s).
    int AwaitEnd();
    // The processor time QEMU has used so far, all its threads: the work the machine did,
    // however busy the host is.
    std::chrono::milliseconds ProcessorTime() const;

    // Waits up to `limit` for the next byte the runner sends (Signal, in `signal`), a reset
    // of the machine (which then stands paused, its memory still there) or the end of QEMU.
    // Quiet: none of them within the limit.
    Event Wait(std::chrono::milliseconds limit, char& signal);
    // Bytes to the runner on COM1.
    void Answer(std::string_view bytes);

    // One monitor command; its answer (echo and prompt included), "" once QEMU is gone.
    std::string Command(const std::string& command);
    // count bytes of physical memory, through pmemsave into `scratch`.
    std::optional<std::string> Memory(uint32_t address, size_t count,
                                      const std::filesystem::path& scratch);
    void Quit();
    // After Event::Reset: the machine, paused at the reset, resets for real and runs on (the
    // next reset stops it again).
    bool ResetAndRun();

private:
    int Connect(const std::filesystem::path& socket);
    std::string ReadToPrompt(std::chrono::milliseconds limit);
    bool TakeEvents();  // reads what QMP sent; true when it holds the reset

    pid_t pid_ = -1;
    int monitor_ = -1, events_ = -1, line_ = -1;
    bool started_ = false, reset_ = false;
    std::string signals_, eventText_;
    int exitCode_ = -1;
};

}  // namespace pcsim::qemu
