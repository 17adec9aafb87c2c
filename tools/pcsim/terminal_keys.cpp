// Decoding the bytes a terminal sends for a key (xterm, VT220, the Linux console).
#include "tools/pcsim/terminal_keys.h"

#include <algorithm>
#include <string>

#include "common/types.h"
#include "platform/sim/run.h"

namespace pcsim {
namespace {

using namespace zw;

constexpr uint8_t kCtrlC = 0x03;
constexpr uint8_t kCtrlE = 0x05;

TerminalKey Codes(std::vector<uint8_t> codes) {
    return {TerminalKey::Kind::Codes, std::move(codes)};
}
TerminalKey Extended(uint8_t scan) { return Codes({0, scan}); }
TerminalKey Ignored() { return Codes({}); }

// The final letter of "ESC [ A" or "ESC O A".
TerminalKey FromFinalLetter(int letter) {
    switch (letter) {
        case 'A': return Extended(kKeyUp);
        case 'B': return Extended(kKeyDown);
        case 'C': return Extended(kKeyRight);
        case 'D': return Extended(kKeyLeft);
        case 'H': return Extended(kKeyHome);
        case 'F': return Extended(kKeyEnd);
        case 'P': return Extended(kKeyF1);
        case 'Q': return Extended(kKeyF2);
        case 'R': return Extended(kKeyF3);
        case 'S': return Extended(kKeyF4);
        default: return Ignored();
    }
}

// The number of "ESC [ n ~" (VT220 editing and function keys).
TerminalKey FromTildeNumber(int number) {
    switch (number) {
        case 1: case 7: return Extended(kKeyHome);
        case 2: return Extended(kKeyIns);
        case 3: return Extended(kKeyDel);
        case 4: case 8: return Extended(kKeyEnd);
        case 5: return Extended(kKeyPgUp);
        case 6: return Extended(kKeyPgDn);
        case 11: case 12: case 13: case 14: case 15:
            return Extended(static_cast<uint8_t>(kKeyF1 + number - 11));
        case 17: case 18: case 19: case 20: case 21:
            return Extended(static_cast<uint8_t>(kKeyF6 + number - 17));
        default: return Ignored();
    }
}

// After "ESC [": parameters, then one final byte. Modifiers (";5") are not told apart.
TerminalKey ReadControlSequence(const ByteReader& read) {
    int b = read(kEscapeTimeoutMs);
    if (b == '[') {  // the Linux console's F1-F5: ESC [ [ A ... E
        b = read(kEscapeTimeoutMs);
        return b >= 'A' && b <= 'E' ? Extended(static_cast<uint8_t>(kKeyF1 + b - 'A')) : Ignored();
    }
    // Any number past the largest key number stays "too large", however many digits come.
    constexpr int kTooLarge = 1000;
    int number = 0;
    bool inFirstParameter = true;
    while (b >= 0x30 && b <= 0x3F) {
        if (b == ';') inFirstParameter = false;
        else if (inFirstParameter && b >= '0' && b <= '9')
            number = std::min(number * 10 + (b - '0'), kTooLarge);
        b = read(kEscapeTimeoutMs);
    }
    if (b == '~') return FromTildeNumber(number);
    return FromFinalLetter(b);
}

// A character of more than one UTF-8 byte, as its CP437 byte.
TerminalKey ReadUtf8Character(const ByteReader& read, int lead) {
    const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    std::string utf8(1, static_cast<char>(lead));
    for (int i = 1; i < length; ++i) {
        const int b = read(kEscapeTimeoutMs);
        if (b < 0x80 || b > 0xBF) return Ignored();
        utf8 += static_cast<char>(b);
    }
    std::string cp437;
    if (length == 1 || !sim::Utf8ToCp437(utf8, cp437) || cp437.size() != 1) return Ignored();
    return Codes({static_cast<uint8_t>(cp437[0])});
}

}  // namespace

TerminalKey ReadTerminalKey(const ByteReader& read, int timeoutMs) {
    const int b = read(timeoutMs);
    if (b == kNoByte) return {TerminalKey::Kind::None, {}};
    if (b == kEndOfInput) return {TerminalKey::Kind::End, {}};
    if (b == kCtrlC) return {TerminalKey::Kind::Quit, {}};
    if (b == kCtrlE) return {TerminalKey::Kind::DisketteSwap, {}};
    if (b == '\n' || b == '\r') return Codes({0x0D});
    if (b == 0x7F) return Codes({0x08});  // the Backspace key of most terminals
    if (b >= 0x80) return ReadUtf8Character(read, b);
    if (b != kKeyEsc) return Codes({static_cast<uint8_t>(b)});

    const int next = read(kEscapeTimeoutMs);
    if (next == '[') return ReadControlSequence(read);
    if (next == 'O') return FromFinalLetter(read(kEscapeTimeoutMs));
    // Alt with a letter or digit, as terminals send it (ESC first): 0 and its scan code, as
    // the PC's keyboard gives it. Alt with any other key stays ESC and the key.
    std::vector<uint8_t> alt;
    if (next > 0x20 && next < 0x7F && sim::ParseKeys(std::string("ALT-") + static_cast<char>(next), alt))
        return Codes(alt);
    if (next >= 0x20 && next < 0x7F) return Codes({kKeyEsc, static_cast<uint8_t>(next)});
    return Codes({kKeyEsc});
}

}  // namespace pcsim
