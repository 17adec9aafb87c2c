// Keys typed on a terminal turned into the key codes a DOS program reads (int 21h/07h):
// a character as its CP437 byte, an arrow, Home/End/PgUp/PgDn, Ins/Del, F1-F10 and Alt with a
// letter or digit as 0 then the scan code, read from the escape sequences terminals send. ESC alone is told from the
// start of a sequence by a short timeout.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace pcsim {

// What a byte reader gives: a byte 0..255, or one of these.
inline constexpr int kNoByte = -1;       // nothing came within the timeout
inline constexpr int kEndOfInput = -2;   // the input is closed

// Reads one byte, waiting at most timeoutMs (< 0: as long as it takes).
using ByteReader = std::function<int(int timeoutMs)>;

// How long the rest of an escape sequence may take after its ESC.
inline constexpr int kEscapeTimeoutMs = 50;

struct TerminalKey {
    enum class Kind {
        Codes,  // codes holds the key (empty for a sequence no DOS key stands for)
        None,   // no key came within the timeout
        Quit,   // Ctrl-C: the person stops the run
        DisketteSwap,  // Ctrl-E: the diskette in A: out to the shelf, or one in
        End,    // the input is closed
    };
    Kind kind = Kind::None;
    std::vector<uint8_t> codes;
};

// Reads one key; timeoutMs is how long to wait for its first byte (< 0: as long as it takes).
TerminalKey ReadTerminalKey(const ByteReader& read, int timeoutMs);

}  // namespace pcsim
