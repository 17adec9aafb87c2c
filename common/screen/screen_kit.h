// The shapes every program draws its screens with: frames, shadows, cursor shapes, key
// labels, the title bar, the red message window, the end screen and the key wait loops.
#pragma once

#include <stdint.h>

#include "common/screen/console.h"
#include "common/text.h"

namespace zw {

// Key codes as one read delivers them; extended keys compare by their scan code.
enum KeyCode : uint8_t {
    kKeyEnter = 13,
    kKeyEsc = 27,
    kKeySpace = 32,
    kKeyF1 = 59,
    kKeyF2 = 60,
    kKeyF3 = 61,
    kKeyF5 = 63,
    kKeyF6 = 64,
    kKeyHome = 71,
    kKeyUp = 72,
    kKeyPgUp = 73,
    kKeyEnd = 79,
    kKeyDown = 80,
    kKeyPgDn = 81,
};

// Colours of a key label: box background, frame lines and text.
struct LabelStyle {
    uint8_t box, lines, text;
};
inline constexpr LabelStyle kLabelRedWhite{4, 14, 15};   // lines yellow, text white
inline constexpr LabelStyle kLabelRedYellow{4, 15, 14};  // lines white, text yellow
inline constexpr LabelStyle kLabelCyan{3, 11, 0};
inline constexpr LabelStyle kLabelCyanYellow{3, 14, 0};
inline constexpr LabelStyle kLabelGrey{7, 15, 0};

void SetFullScreenWindow(Console& con);
void DrawFrame(Console& con, uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, uint8_t background);
void DrawDoubleFrame(Console& con, uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2,
                     uint8_t background);
void DrawShadow(Console& con, uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, uint8_t colour);
void CursorOn(Console& con);
void CursorOff(Console& con);
void ShowTitleBar(Console& con, TextView title);
// The title bar's box and title alone, drawn over what the screen shows.
void DrawTitleBox(Console& con, TextView title);
void OpenMessageWindow(Console& con, uint8_t lastRow);
void ClearKeyBand(Console& con);
void DrawKeyLabel(Console& con, uint8_t x1, uint8_t x2, LabelStyle style, TextView text);
// The closing screen; ends the program with exit status 101.
// The empty single-line box, 78 columns wide from column 2, white on black, rows top to top+3.
void DrawEndScreenBox(Console& con, uint8_t top);
[[noreturn]] void ShowEndScreen(Console& con, TextView endTitle);
// Cancelling to the end screen: cursor on, clear to light grey on black, then ShowEndScreen.
[[noreturn]] void CancelToEndScreen(Console& con, TextView endTitle);

// Reads keys until one of the awaited codes arrives; returns it and keeps it in lastKey.
uint8_t WaitForKey(Console& con, const uint8_t* awaited, uint8_t count);
template <typename... Keys>
uint8_t WaitForKey(Console& con, Keys... keys) {
    const uint8_t awaited[] = {static_cast<uint8_t>(keys)...};
    return WaitForKey(con, awaited, static_cast<uint8_t>(sizeof...(keys)));
}

}  // namespace zw
