// A screen as a constant table: each entry one step of drawing it (a text at its place in its
// colour, a frame, a shadow, a key label, a cleared area, ...), drawn in order by DrawScreen.
// The variable parts of a screen (a number, a file name) are named slots: the entry gives
// the place and colour, the program the text.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "common/screen/console.h"
#include "common/screen/key_labels.h"
#include "common/screen/palette.h"
#include "common/text.h"

namespace zw {

enum class Step : uint8_t {
    kText,           // colour, cursor to column and row of the window, text
    kSlot,           // the same with the program's text number `slot`
    kTextColour,     // the colour for what follows
    kBackground,     // the background for what follows
    kMessageWindow,  // the red message window down to row
    kKeyLabel,       // the shadowed label box from column to right: box `colour`, lines `lines`, text `textColour`
    // The boxes: column,row to right,bottom and `colour`.
    kFrame,          // single-line box on `colour`, lines in the text colour
    kDoubleFrame,    // the same with double lines
    kShadow,         // the box's shadow in `colour`
    kArea,           // the box cleared on `colour`, then the whole screen as the window
    // The title with its text.
    kTitleBar,       // the screen cleared to blue, the title box with text
    kTitleBox,       // the title box with text over what the screen shows
    // The steps without a value.
    kKeyBand,        // the blue key band cleared
    kCursorOff,      // the cursor hidden
    kFullScreen,     // the whole screen as the window
    kClear,          // the window cleared in the colours set
};

// Packed, so a table costs ten bytes an entry in the DOS build; the text is kept as its
// counted bytes (TextView::counted()), a plain pointer that may sit unaligned.
struct ScreenEntry {
    Step step;
    uint8_t column, row, colour;
    uint8_t right, bottom;  // boxes and areas; kSlot: right is the slot; kKeyLabel: lines and text colour
    const uint8_t* text;
} __attribute__((packed));

// The table's entries, drawn in order; slots holds the texts of kSlot entries.
void DrawScreen(Console& con, const ScreenEntry* entries, size_t count, const TextView* slots = nullptr);
template <size_t N>
void DrawScreen(Console& con, const ScreenEntry (&entries)[N], const TextView* slots = nullptr) {
    DrawScreen(con, entries, N, slots);
}

// The entries, written as a screen is read.
namespace screen {

constexpr ScreenEntry At(uint8_t column, uint8_t row, uint8_t colour, TextView text) {
    return {Step::kText, column, row, colour, 0, 0, text.counted()};
}
// A line of the message window: column 4.
constexpr ScreenEntry Line(uint8_t row, uint8_t colour, TextView text) { return At(4, row, colour, text); }
constexpr ScreenEntry Slot(uint8_t column, uint8_t row, uint8_t colour, uint8_t slot) {
    return {Step::kSlot, column, row, colour, slot, 0, nullptr};
}
// Written where the cursor stands, after what the entry before wrote: a place of 0,0 leaves
// the cursor where it is (the console ignores a place outside the window).
constexpr ScreenEntry Here(uint8_t colour, TextView text) { return At(0, 0, colour, text); }
constexpr ScreenEntry SlotHere(uint8_t colour, uint8_t slot) { return Slot(0, 0, colour, slot); }
constexpr ScreenEntry TextColour(uint8_t colour) { return {Step::kTextColour, 0, 0, colour, 0, 0, nullptr}; }
constexpr ScreenEntry Background(Colour colour) { return {Step::kBackground, 0, 0, colour, 0, 0, nullptr}; }
constexpr ScreenEntry Frame(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, Colour background) {
    return {Step::kFrame, x1, y1, background, x2, y2, nullptr};
}
constexpr ScreenEntry DoubleFrame(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, Colour background) {
    return {Step::kDoubleFrame, x1, y1, background, x2, y2, nullptr};
}
constexpr ScreenEntry Shadow(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, Colour colour = kBlack) {
    return {Step::kShadow, x1, y1, colour, x2, y2, nullptr};
}
constexpr ScreenEntry Area(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, Colour background) {
    return {Step::kArea, x1, y1, background, x2, y2, nullptr};
}
constexpr ScreenEntry TitleBar(TextView title) { return {Step::kTitleBar, 0, 0, 0, 0, 0, title.counted()}; }
constexpr ScreenEntry TitleBox(TextView title) { return {Step::kTitleBox, 0, 0, 0, 0, 0, title.counted()}; }
constexpr ScreenEntry MessageWindow(uint8_t lastRow) { return {Step::kMessageWindow, 0, lastRow, 0, 0, 0, nullptr}; }
constexpr ScreenEntry KeyBand() { return {Step::kKeyBand, 0, 0, 0, 0, 0, nullptr}; }
constexpr ScreenEntry Label(uint8_t x1, uint8_t x2, LabelStyle style, TextView text) {
    return {Step::kKeyLabel, x1, style.lines, style.box, x2, style.text, text.counted()};
}
constexpr ScreenEntry Label(const KeyLabel& label) { return Label(label.x1, label.x2, label.style, label.text); }
constexpr ScreenEntry CursorOff() { return {Step::kCursorOff, 0, 0, 0, 0, 0, nullptr}; }
constexpr ScreenEntry FullScreen() { return {Step::kFullScreen, 0, 0, 0, 0, 0, nullptr}; }
constexpr ScreenEntry Clear() { return {Step::kClear, 0, 0, 0, 0, 0, nullptr}; }

}  // namespace screen

}  // namespace zw
