// Key codes as QEMU monitor key names.
#include "tools/pcsim/qemu_keys.h"

#include <cctype>
#include <string_view>

#include "platform/sim/run.h"

namespace pcsim::qemu {
namespace {

std::optional<std::string> ExtendedKey(uint8_t scan) {
    if (scan >= 59 && scan <= 68) return "f" + std::to_string(scan - 58);
    if (std::optional<std::string> alt = sim::AltKeyOfScanCode(scan)) {
        for (char& c : *alt) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return "alt-" + *alt;
    }
    switch (scan) {
        case 71: return "home";
        case 72: return "up";
        case 73: return "pgup";
        case 75: return "left";
        case 77: return "right";
        case 79: return "end";
        case 80: return "down";
        case 81: return "pgdn";
        case 82: return "insert";
        case 83: return "delete";
        default: return std::nullopt;
    }
}

std::optional<std::string> CharacterKey(uint8_t c) {
    if (c >= 'a' && c <= 'z') return std::string(1, static_cast<char>(c));
    if (c >= 'A' && c <= 'Z') return "shift-" + std::string(1, static_cast<char>(c | 0x20));
    if (c >= '0' && c <= '9') return std::string(1, static_cast<char>(c));
    static constexpr std::string_view kPlain = "-=[];'`\\,./";
    static constexpr const char* kPlainNames[] = {"minus", "equal", "bracket_left",
        "bracket_right", "semicolon", "apostrophe", "grave_accent", "backslash", "comma",
        "dot", "slash"};
    static constexpr std::string_view kShifted = "_+{}:\"~|<>?";
    static constexpr std::string_view kShiftedDigits = ")!@#$%^&*(";
    if (const size_t i = kPlain.find(static_cast<char>(c)); i != std::string_view::npos)
        return kPlainNames[i];
    if (const size_t i = kShifted.find(static_cast<char>(c)); i != std::string_view::npos)
        return std::string("shift-") + kPlainNames[i];
    if (const size_t i = kShiftedDigits.find(static_cast<char>(c)); i != std::string_view::npos)
        return "shift-" + std::to_string(i);
    switch (c) {
        case 27: return "esc";
        case 13: return "ret";
        case 32: return "spc";
        case 9: return "tab";
        case 8: return "backspace";
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<std::vector<std::string>> SendkeyNames(const std::vector<uint8_t>& codes,
                                                     uint8_t& unknown) {
    std::vector<std::string> names;
    for (size_t i = 0; i < codes.size(); ++i) {
        const bool extended = codes[i] == 0 && i + 1 < codes.size();
        const uint8_t code = extended ? codes[++i] : codes[i];
        std::optional<std::string> name = extended ? ExtendedKey(code) : CharacterKey(code);
        if (!name) {
            unknown = code;
            return std::nullopt;
        }
        names.push_back(*name);
    }
    return names;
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
