// The named colours of the text screens: the sixteen text colours, the eight backgrounds
// (the first eight of them) and the blink that a text colour of 16 and more adds.
#pragma once

#include <stdint.h>

namespace zw {

enum Colour : uint8_t {
    kBlack = 0,
    kBlue = 1,
    kGreen = 2,
    kCyan = 3,
    kRed = 4,
    kMagenta = 5,
    kBrown = 6,
    kLightGrey = 7,
    kDarkGrey = 8,
    kLightBlue = 9,
    kLightGreen = 10,
    kLightCyan = 11,
    kLightRed = 12,
    kLightMagenta = 13,
    kYellow = 14,
    kWhite = 15,
};

// A text colour that blinks: Blinking(kYellow).
constexpr uint8_t Blinking(Colour colour) { return static_cast<uint8_t>(colour + 16); }

}  // namespace zw
