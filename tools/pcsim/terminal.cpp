// Raw terminal mode through termios, with the terminal given back on exit and on signals.
#include "tools/pcsim/terminal.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "tools/pcsim/terminal_keys.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace pcsim {
namespace {

// One terminal per process; the signal handler can only reach it through globals.
termios gSaved;
volatile sig_atomic_t gRaw = 0;

constexpr char kReset[] = "\x1b[0m\x1b[?25h";
// SIGABRT too: a failed check or an uncaught exception ends the process through abort().
// The sanitizers report faults from their own handlers, and give the terminal back through
// their death callback instead.
constexpr int kEndingSignals[] = {
    SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT,
#ifndef __SANITIZE_ADDRESS__
    SIGSEGV, SIGBUS, SIGFPE, SIGILL,
#endif
};

void WriteAll(const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(STDOUT_FILENO, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        data += n;
        size -= static_cast<size_t>(n);
    }
}

// Async-signal-safe: tcsetattr and write only.
void LeaveRawMode() {
    if (!gRaw) return;
    gRaw = 0;
    ::tcsetattr(STDIN_FILENO, TCSANOW, &gSaved);
    WriteAll(kReset, sizeof kReset - 1);
}

void OnEndingSignal(int signal) {
    LeaveRawMode();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

Terminal::Terminal() {
    if (!::isatty(STDIN_FILENO) || ::tcgetattr(STDIN_FILENO, &gSaved) != 0) return;
    termios raw = gSaved;
    raw.c_lflag &= ~(ECHO | ICANON | ISIG | IEXTEN);
    raw.c_iflag &= ~(IXON | ICRNL | INLCR | ISTRIP | BRKINT);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    static bool handlersInstalled = false;
    if (!handlersInstalled) {
        handlersInstalled = true;
        std::atexit(LeaveRawMode);
        for (int signal : kEndingSignals) std::signal(signal, OnEndingSignal);
#ifdef __SANITIZE_ADDRESS__
        __sanitizer_set_death_callback(LeaveRawMode);
#endif
    }
    if (::tcsetattr(STDIN_FILENO, TCSANOW, &raw) == 0) gRaw = 1;
}

Terminal::~Terminal() { Restore(); }

void Terminal::Restore() {
    if (restored_) return;
    restored_ = true;
    if (gRaw)
        LeaveRawMode();
    else
        WriteAll(kReset, sizeof kReset - 1);
}

int Terminal::ReadByte(int timeoutMs) {
    for (;;) {
        pollfd fd{STDIN_FILENO, POLLIN, 0};
        const int ready = ::poll(&fd, 1, timeoutMs);
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) return kNoByte;
        unsigned char byte = 0;
        const ssize_t n = ::read(STDIN_FILENO, &byte, 1);
        if (n < 0 && errno == EINTR) continue;
        return n == 1 ? byte : kEndOfInput;
    }
}

void Terminal::Write(std::string_view text) { WriteAll(text.data(), text.size()); }

}  // namespace pcsim
