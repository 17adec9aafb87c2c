// The simulated PC's 80 x 25 text screen drawn on a terminal with ANSI escape sequences.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace pcsim {

struct ScreenState {
    std::array<uint16_t, 80 * 25> cells{};  // character | attribute << 8
    uint8_t cursorColumn = 0;
    uint8_t cursorRow = 0;
    uint16_t cursorShape = 0x0607;          // CX of int 10h/01h

    bool operator==(const ScreenState&) const = default;
};

// The escape sequences that draw the whole screen from the terminal's top left corner: each
// cell's character as Unicode (CP437 with its graphic characters for bytes below 20h), its
// 16 colours as VGA shows them (24-bit colour), blinking cells blinking; then the cursor at its
// place, hidden when bit 5 of the shape's start line hides it or it stands off the screen.
std::string DrawScreen(const ScreenState& screen);

// The Unicode form of one CP437 character as the screen shows it (NUL as a blank).
std::string CellGlyph(uint8_t character);

}  // namespace pcsim
