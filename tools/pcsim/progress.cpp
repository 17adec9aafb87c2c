#include "tools/pcsim/progress.h"

#include <unistd.h>

#include <cstdio>

namespace pcsim {
namespace {

bool shown = false;

bool OnTerminal() {
    static const bool terminal = ::isatty(STDERR_FILENO) == 1;
    return terminal;
}

}  // namespace

void ShowProgress(const std::string& what) {
    if (!OnTerminal()) return;
    // Carriage return, the line cleared, the text cut to a terminal's 79 columns.
    std::fprintf(stderr, "\r\033[K%.79s", what.c_str());
    std::fflush(stderr);
    shown = true;
}

void EndProgress() {
    if (!shown) return;
    std::fputs("\r\033[K", stderr);
    std::fflush(stderr);
    shown = false;
}

}  // namespace pcsim
