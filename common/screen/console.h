// The text-window layer every screen is drawn with: an output window, the current text
// attribute, a cursor relative to the window, clear, insert line and writes that wrap and
// scroll inside the window. One implementation over the machine's console cells, so the
// simulated and the real screen hold the same bytes.
#pragma once

#include <stdint.h>

#include "common/screen/text_mode.h"
#include "common/text.h"
#include "platform/machine.h"

namespace zw {

struct Window {
    uint8_t left, top, right, bottom;  // 1-based screen coordinates, inclusive
};

class Console {
public:
    explicit Console(Machine& pc);

    // The console services the screens need besides the cells: the cursor shape
    // (int 10h/01h), one key code (int 21h/07h) and the text mode word.
    void SetCursorShape(uint16_t cx) { pc_.SetCursorShape(cx); }
    uint8_t ReadKey() { return pc_.ReadKey(); }
    uint16_t TextModeWord() { return zw::TextModeWord(pc_); }

    // Output window in screen coordinates; a rectangle outside the screen is ignored.
    void SetWindow(uint8_t left, uint8_t top, uint8_t right, uint8_t bottom);
    Window window() const { return window_; }

    // Text colour n: n of 16 and more gives colour n mod 16 blinking; background bits stay.
    void SetTextColor(uint8_t n);
    // Background n mod 8; text colour and blink bit stay.
    void SetBackground(uint8_t n);
    uint8_t attribute() const { return attribute_; }
    void SetAttribute(uint8_t attribute) { attribute_ = attribute; }

    // Cursor relative to the window (1-based); positions outside it are ignored.
    void GotoXY(uint8_t column, uint8_t row);
    uint8_t CursorColumn() const;  // relative to the window
    uint8_t CursorRow() const;

    void ClearWindow();  // spaces in the current attribute, cursor to (1,1)
    void InsertLine();   // at the cursor row, lines below move down inside the window
    void Write(char c);  // CR, LF, BS and BEL act; other bytes are shown as they are
    void Write(TextView text);
    void WriteLine(TextView text);  // text, then CR LF

private:
    void Put(char c);
    void NextRow();  // one row down, scrolling at the window's bottom
    void Scroll();
    void CopyRow(uint8_t from, uint8_t to);
    void BlankRow(uint8_t row);
    void PlaceCursor();

    Machine& pc_;
    Window window_;
    uint8_t attribute_;
    uint8_t column_;  // absolute, 1-based
    uint8_t row_;
    // The window's last column was just written: the wrap waits for the next character, so
    // writing the bottom-right cell (a shadow's corner at column 80, row 25) scrolls nothing.
    bool wrapPending_ = false;
};

}  // namespace zw
