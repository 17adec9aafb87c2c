// One QEMU process and its sockets.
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

namespace {

std::string SocketOption(const fs::path& socket) {
    return "unix:" + socket.string() + ",server=on,wait=off";
}

// One read of what the socket has; false at its end.
bool ReadSome(int fd, std::string& into) {
    char buffer[4096];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0) return n < 0 && errno == EINTR;
    into.append(buffer, static_cast<size_t>(n));
    return true;
}

bool SendAll(int fd, std::string_view bytes) {
    return ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
           static_cast<ssize_t>(bytes.size());
}

}  // namespace

QemuMachine::QemuMachine(const std::vector<std::string>& arguments, const fs::path& folder,
                         const fs::path& log) {
    const char* binary = std::getenv("PCSIM_QEMU");
    // The machine's memory in MB: 16 unless PCSIM_QEMU_MEMORY says otherwise (1, the least
    // QEMU gives, leaves the BIOS no memory above the first megabyte).
    const char* memory = std::getenv("PCSIM_QEMU_MEMORY");
    std::vector<std::string> argv = {binary && *binary ? binary : "qemu-system-i386", "-S",
                                     "-m", memory && *memory ? memory : "16"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    const fs::path monitor = folder / "monitor.sock", qmp = folder / "qmp.sock",
                   line = folder / "com1.sock";
    argv.insert(argv.end(), {"-monitor", SocketOption(monitor), "-qmp", SocketOption(qmp),
                             "-chardev", "socket,id=zwline,path=" + line.string() +
                                             ",server=on,wait=off",
                             "-serial", "chardev:zwline"});

    std::error_code ignored;
    for (const fs::path& socket : {monitor, qmp, line})
        fs::remove(socket, ignored);  // a socket of an earlier machine would answer no one
    pid_ = SpawnLogged(argv, log);
    if (pid_ < 0) return;
    monitor_ = Connect(monitor);
    if (monitor_ < 0) return;
    ReadToPrompt(5s);
    events_ = Connect(qmp);
    line_ = Connect(line);
    if (events_ < 0 || line_ < 0) return;
    // QMP's greeting, then the capabilities, before it sends any event.
    std::string greeting;
    const std::string capabilities = "{\"execute\":\"qmp_capabilities\"}\n";
    while (greeting.find("\"return\"") == std::string::npos) {
        pollfd p{events_, POLLIN, 0};
        if (::poll(&p, 1, 10000) <= 0 || !ReadSome(events_, greeting)) return;
        if (greeting.find("\"QMP\"") != std::string::npos && !SendAll(events_, capabilities))
            return;
        if (greeting.find("\"QMP\"") != std::string::npos) greeting.clear();
    }
    // Only now, with every socket connected, the machine takes its first step.
    started_ = Command("cont").find("(qemu)") != std::string::npos;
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
    for (const int fd : {monitor_, events_, line_})
        if (fd >= 0) ::close(fd);
}

// The socket appears once QEMU has set the machine up; a bounded wait for it.
int QemuMachine::Connect(const fs::path& socket) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socket.c_str(), sizeof address.sun_path - 1);
    for (int attempt = 0; attempt < 400 && Running(); ++attempt) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return fd;
        ::close(fd);
        std::this_thread::sleep_for(25ms);
    }
    return -1;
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

int QemuMachine::AwaitEnd() {
    for (int i = 0; i < 250 && Running(); ++i) std::this_thread::sleep_for(20ms);
    if (Running()) {
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }
    return exitCode_;
}

std::chrono::milliseconds QemuMachine::ProcessorTime() const {
    if (pid_ <= 0) return 0ms;
    std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
    std::string line;
    std::getline(stat, line);
    // Fields 14 and 15, utime and stime in clock ticks, count from after the name's ')'.
    std::istringstream fields(line.substr(line.rfind(')') + 1));
    std::string field;
    long long ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i)
        if (i >= 14) ticks += std::atoll(field.c_str());
    return std::chrono::milliseconds(ticks * 1000 / ::sysconf(_SC_CLK_TCK));
}

bool QemuMachine::TakeEvents() {
    if (!ReadSome(events_, eventText_)) return false;
    // With -action reboot=shutdown,shutdown=pause a reset is a SHUTDOWN event, and the
    // machine stops right after it.
    if (eventText_.find("\"SHUTDOWN\"") != std::string::npos) reset_ = true;
    if (const size_t end = eventText_.rfind('\n'); end != std::string::npos)
        eventText_.erase(0, end + 1);
    return true;
}

QemuMachine::Event QemuMachine::Wait(std::chrono::milliseconds limit, char& signal) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (reset_) return Event::Reset;
        if (!signals_.empty()) {
            signal = signals_.front();
            signals_.erase(0, 1);
            return Event::Signal;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left < 0ms) return Event::Quiet;
        pollfd p[2] = {{line_, POLLIN, 0}, {events_, POLLIN, 0}};
        const int ready = ::poll(p, 2, static_cast<int>(left.count()));
        if (ready < 0 && errno != EINTR) return Event::Ended;
        if (ready <= 0) continue;
        // QEMU's end closes both sockets: the line's end, or QMP's, is the machine's.
        if ((p[1].revents & (POLLIN | POLLHUP)) && !TakeEvents() && !reset_) return Event::Ended;
        if ((p[0].revents & (POLLIN | POLLHUP)) && !ReadSome(line_, signals_) &&
            signals_.empty() && !reset_)
            return Event::Ended;
    }
}

void QemuMachine::Answer(std::string_view bytes) {
    if (line_ >= 0) (void)SendAll(line_, bytes);
}

std::string QemuMachine::ReadToPrompt(std::chrono::milliseconds limit) {
    std::string answer;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!answer.ends_with("(qemu) ")) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left <= 0ms) break;
        pollfd p{monitor_, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
        if (!ReadSome(monitor_, answer)) break;
    }
    return answer;
}

std::string QemuMachine::Command(const std::string& command) {
    if (monitor_ < 0 || !SendAll(monitor_, command + "\n")) return "";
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

bool QemuMachine::ResetAndRun() {
    // A reset the host asks for is stopped as the guest's is, unless the action is changed
    // for it; QMP runs the commands in order, each answered with a "return".
    const std::string commands =
        "{\"execute\":\"set-action\",\"arguments\":{\"reboot\":\"reset\"}}\n"
        "{\"execute\":\"system_reset\"}\n"
        "{\"execute\":\"set-action\",\"arguments\":{\"reboot\":\"shutdown\"}}\n";
    if (!SendAll(events_, commands)) return false;
    std::string answers;
    for (size_t from = 0, returns = 0; returns < 3;) {
        pollfd p{events_, POLLIN, 0};
        if (::poll(&p, 1, 10000) <= 0 || !ReadSome(events_, answers)) return false;
        for (size_t at; (at = answers.find("\"return\"", from)) != std::string::npos; ++returns)
            from = at + 1;
    }
    reset_ = false;
    eventText_.clear();
    return Command("cont").find("(qemu)") != std::string::npos;
}

void QemuMachine::Quit() {
    if (monitor_ >= 0) (void)SendAll(monitor_, "quit\n");
}

}  // namespace pcsim::qemu
