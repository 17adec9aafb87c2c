// Key codes as the keystrokes of a US keyboard.
#include "tools/pcsim/qemu_keys.h"

#include "platform/sim/run.h"

namespace pcsim::qemu {
namespace {

// The extended keys a script can name: the function keys, the Alt keys and the cursor block.
bool ExtendedKeyExists(uint8_t scan) {
    if (scan >= 59 && scan <= 68) return true;  // F1 to F10
    if (sim::AltKeyOfScanCode(scan)) return true;
    switch (scan) {
        case 71: case 72: case 73: case 75: case 77: case 79: case 80: case 81: case 82: case 83:
            return true;  // Home, Up, PgUp, Left, Right, End, Down, PgDn, Ins, Del
        default: return false;
    }
}

// The scan code of the key that gives the character, shifted or not; 0 for none.
uint8_t ScanCodeOf(uint8_t c) {
    // The rows of the main block, from scan code 02h, 10h, 1Eh and 2Bh on; each character
    // beside its shifted twin.
    struct Row {
        uint8_t first;
        std::string_view plain, shifted;
    };
    static constexpr Row kRows[] = {{0x02, "1234567890-=", "!@#$%^&*()_+"},
                                    {0x10, "qwertyuiop[]", "QWERTYUIOP{}"},
                                    {0x1E, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
                                    {0x2B, "\\zxcvbnm,./", "|ZXCVBNM<>?"}};
    for (const Row& row : kRows)
        for (const std::string_view keys : {row.plain, row.shifted})
            if (const size_t i = keys.find(static_cast<char>(c)); i != std::string_view::npos)
                return static_cast<uint8_t>(row.first + i);
    switch (c) {
        case 27: return 0x01;
        case 8: return 0x0E;
        case 9: return 0x0F;
        case 13: return 0x1C;
        case 32: return 0x39;
        default: return 0;
    }
}

}  // namespace

std::optional<std::vector<Keystroke>> Keystrokes(const std::vector<uint8_t>& codes,
                                                 uint8_t& unknown) {
    std::vector<Keystroke> keys;
    for (size_t i = 0; i < codes.size(); ++i) {
        const bool extended = codes[i] == 0 && i + 1 < codes.size();
        const uint8_t code = extended ? codes[++i] : codes[i];
        const Keystroke key = extended ? Keystroke{0, code} : Keystroke{code, ScanCodeOf(code)};
        if (extended ? !ExtendedKeyExists(code) : key.scan == 0) {
            unknown = code;
            return std::nullopt;
        }
        keys.push_back(key);
    }
    return keys;
}

size_t KeyCodesInBuffer(std::string_view area) {
    if (area.size() < 36) return 0;
    const auto word = [&](size_t at) {
        return static_cast<unsigned>(static_cast<uint8_t>(area[at]) |
                                     static_cast<uint8_t>(area[at + 1]) << 8);
    };
    // Head and tail are offsets from 0040:0000 into the buffer at 001E-003D.
    size_t codes = 0;
    for (unsigned at = word(0), tail = word(2), steps = 0; at != tail && steps < 16; ++steps) {
        if (at < 0x1E || at > 0x3C) break;
        const uint8_t ascii = static_cast<uint8_t>(area[at - 0x1A]);
        codes += ascii == 0 || ascii == 0xE0 ? 2 : 1;
        at = at + 2 > 0x3C ? 0x1E : at + 2;
    }
    return codes;
}

}  // namespace pcsim::qemu
