// The person's terminal during pcsim play: bytes in without echo or line editing, escape
// sequences out. Raw mode is taken only when stdin is a terminal, and given back on every way
// out: the destructor, exit(), and the signals that end a process.
#pragma once

#include <string_view>

namespace pcsim {

class Terminal {
public:
    Terminal();
    ~Terminal();
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    // A byte, kNoByte after timeoutMs (< 0: waits as long as it takes) or kEndOfInput.
    int ReadByte(int timeoutMs);
    void Write(std::string_view text);
    // Leaves raw mode, resets colours and shows the cursor; safe to call more than once.
    void Restore();

private:
    bool restored_ = false;
};

}  // namespace pcsim
