// One QEMU process and its monitor.
#include "tools/pcsim/qemu_machine.h"

#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include "tools/pcsim/host_tool.h"

namespace pcsim::qemu {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

QemuMachine::QemuMachine(const std::vector<std::string>& arguments, const fs::path& socket,
                         const fs::path& log) {
    const char* binary = std::getenv("PCSIM_QEMU");
    std::vector<std::string> argv = {binary && *binary ? binary : "qemu-system-i386"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    argv.push_back("-monitor");
    argv.push_back("unix:" + socket.string() + ",server=on,wait=off");

    std::error_code ignored;
    fs::remove(socket, ignored);  // a socket of an earlier machine would answer no one
    pid_ = SpawnLogged(argv, log);
    if (pid_ < 0) return;

    // The socket appears once QEMU has set the machine up; a bounded wait for it.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socket.c_str(), sizeof address.sun_path - 1);
    for (int attempt = 0; attempt < 200 && Running(); ++attempt) {
        socket_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
            connected_ = true;
            ReadToPrompt(5s);
            return;
        }
        ::close(socket_);
        socket_ = -1;
        std::this_thread::sleep_for(25ms);
    }
}

QemuMachine::~QemuMachine() {
    if (Running()) {
        Quit();
        for (int i = 0; i < 100 && Running(); ++i) std::this_thread::sleep_for(20ms);
        if (Running()) {
            ::kill(pid_, SIGTERM);
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
    }
    if (socket_ >= 0) ::close(socket_);
}

bool QemuMachine::Running() {
    if (pid_ <= 0) return false;
    int status = 0;
    const pid_t done = ::waitpid(pid_, &status, WNOHANG);
    if (done == 0 || (done < 0 && errno == EINTR)) return true;
    if (done < 0) exitCode_ = -1;
    else exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    pid_ = -1;
    return false;
}

std::string QemuMachine::ReadToPrompt(std::chrono::milliseconds limit) {
    std::string answer;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!answer.ends_with("(qemu) ")) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left <= 0ms) break;
        pollfd p{socket_, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
        char buffer[4096];
        const ssize_t n = ::read(socket_, buffer, sizeof buffer);
        if (n <= 0) break;
        answer.append(buffer, static_cast<size_t>(n));
    }
    return answer;
}

std::string QemuMachine::Command(const std::string& command) {
    if (!connected_) return "";
    const std::string line = command + "\n";
    if (::send(socket_, line.data(), line.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(line.size()))
        return "";
    return ReadToPrompt(10s);
}

std::optional<std::string> QemuMachine::Memory(uint32_t address, size_t count,
                                               const fs::path& scratch) {
    std::error_code ignored;
    fs::remove(scratch, ignored);
    std::ostringstream command;
    command << "pmemsave 0x" << std::hex << address << std::dec << ' ' << count << " \""
            << scratch.string() << '"';
    Command(command.str());
    std::ifstream in(scratch, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (!in || bytes.str().size() != count) return std::nullopt;
    return bytes.str();
}

bool QemuMachine::StoppedAtReset() {
    return Command("info status").find("paused (shutdown)") != std::string::npos;
}

void QemuMachine::Quit() {
    if (!connected_) return;
    const std::string line = "quit\n";
    (void)::send(socket_, line.data(), line.size(), MSG_NOSIGNAL);
}

}  // namespace pcsim::qemu
