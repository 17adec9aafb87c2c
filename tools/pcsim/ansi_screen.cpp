// Drawing the text screen with ANSI escape sequences.
#include "tools/pcsim/ansi_screen.h"

#include <cstdio>

#include "platform/cp437.h"

namespace pcsim {
namespace {

// The glyphs of CP437 00h-1Fh (00h is shown as a blank).
constexpr char32_t kLowGlyphs[32] = {
    U' ',      U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',
};
constexpr char32_t kHouse = U'\u2302';  // 7Fh

// The 16 text colours as the VGA palette gives them, RGB.
constexpr uint32_t kPalette[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

std::string Utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// Foreground in the low nibble, background in bits 4-6, blink in bit 7.
std::string Colours(uint8_t attribute) {
    const uint32_t fg = kPalette[attribute & 0x0F];
    const uint32_t bg = kPalette[(attribute >> 4) & 0x07];
    char text[64];
    std::snprintf(text, sizeof text, "\x1b[0;38;2;%u;%u;%u;48;2;%u;%u;%u%sm", fg >> 16,
                  (fg >> 8) & 0xFF, fg & 0xFF, bg >> 16, (bg >> 8) & 0xFF, bg & 0xFF,
                  (attribute & 0x80) ? ";5" : "");
    return text;
}

std::string MoveTo(int column, int row) {  // 0-based
    return "\x1b[" + std::to_string(row + 1) + ';' + std::to_string(column + 1) + 'H';
}

}  // namespace

std::string CellGlyph(uint8_t character) {
    if (character < 0x20) return Utf8(kLowGlyphs[character]);
    if (character == 0x7F) return Utf8(kHouse);
    if (character >= 0x80) return Utf8(zw::kCp437High[character - 0x80]);
    return std::string(1, static_cast<char>(character));
}

std::string DrawScreen(const ScreenState& screen) {
    std::string out = "\x1b[?25l";
    for (int row = 0; row < 25; ++row) {
        out += MoveTo(0, row);
        int attribute = -1;
        for (int column = 0; column < 80; ++column) {
            const uint16_t cell = screen.cells[row * 80 + column];
            if ((cell >> 8) != attribute) {
                attribute = cell >> 8;
                out += Colours(static_cast<uint8_t>(attribute));
            }
            out += CellGlyph(static_cast<uint8_t>(cell & 0xFF));
        }
    }
    out += "\x1b[0m";
    // A cursor parked off the screen is as good as hidden.
    if (!(screen.cursorShape & 0x2000) && screen.cursorColumn < 80 && screen.cursorRow < 25)
        out += MoveTo(screen.cursorColumn, screen.cursorRow) + "\x1b[?25h";
    return out;
}

}  // namespace pcsim
