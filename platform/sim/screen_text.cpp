// CP437 and UTF-8 on the host side, and the screen as text lines or as video memory bytes.
#include "platform/cp437.h"
#include "platform/sim/run.h"

namespace sim {

namespace {

// The glyphs the video card shows for the bytes 01h..1Fh; only screens use them, texts
// keep their control codes.
constexpr uint16_t kCp437Low[32] = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
};

void AppendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | code >> 6);
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | code >> 12);
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

uint32_t UnicodeOf(uint8_t byte) { return byte < 0x80 ? byte : zw::kCp437High[byte - 0x80]; }

}  // namespace

std::string Cp437ToUtf8(std::string_view cp437) {
    std::string out;
    out.reserve(cp437.size());
    for (char c : cp437) AppendUtf8(out, UnicodeOf(static_cast<uint8_t>(c)));
    return out;
}

bool Utf8ToCp437(std::string_view utf8, std::string& cp437) {
    cp437.clear();
    for (size_t i = 0; i < utf8.size();) {
        const uint8_t lead = static_cast<uint8_t>(utf8[i]);
        uint32_t code = 0;
        size_t length = 1;
        if (lead < 0x80) code = lead;
        else if ((lead & 0xE0) == 0xC0) { code = lead & 0x1F; length = 2; }
        else if ((lead & 0xF0) == 0xE0) { code = lead & 0x0F; length = 3; }
        else return false;
        if (i + length > utf8.size()) return false;
        for (size_t k = 1; k < length; ++k) {
            const uint8_t next = static_cast<uint8_t>(utf8[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = code << 6 | (next & 0x3F);
        }
        i += length;
        if (code < 0x80) {
            cp437 += static_cast<char>(code);
            continue;
        }
        bool found = false;
        for (int k = 0; k < 128 && !found; ++k)
            if (zw::kCp437High[k] == code) {
                cp437 += static_cast<char>(0x80 + k);
                found = true;
            }
        if (!found) return false;
    }
    return true;
}

std::string ScreenAsUtf8(const std::array<uint16_t, 80 * 25>& screen) {
    std::string out;
    for (int row = 0; row < 25; ++row) {
        std::string line;
        for (int column = 0; column < 80; ++column) {
            const uint8_t c = static_cast<uint8_t>(screen[row * 80 + column] & 0xFF);
            AppendUtf8(line, c < 0x20 ? kCp437Low[c] : c == 0x7F ? 0x2302 : UnicodeOf(c));
        }
        line.erase(line.find_last_not_of(' ') + 1);
        out += line + '\n';
    }
    return out;
}

std::string ScreenBytes(const std::array<uint16_t, 80 * 25>& screen) {
    std::string out;
    out.reserve(4000);
    for (uint16_t cell : screen) {
        out += static_cast<char>(cell & 0xFF);
        out += static_cast<char>(cell >> 8);
    }
    return out;
}

}  // namespace sim
