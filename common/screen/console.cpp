// The text-window layer over the machine's 80 x 25 cells. Coordinates are kept absolute and
// 1-based; the cursor is turned into window-relative values only at the interface. Rows past
// the physical 25 (the 50-row mode words) exist for the window but hold no cells.
#include "common/screen/console.h"
#include "common/screen/text_mode.h"

namespace zw {
namespace {

constexpr uint8_t kCellColumns = 80;
constexpr uint8_t kCellRows = 25;
constexpr uint8_t kNormalAttribute = 0x07;  // light grey on black

bool HasCell(uint8_t column, uint8_t row) {
    return column >= 1 && column <= kCellColumns && row >= 1 && row <= kCellRows;
}

// The 8x8-font modes give 50 rows; everything else is taken as 25.
uint8_t RowsOfMode(uint16_t modeWord) {
    return (modeWord == 257 || modeWord == 259) ? 50 : 25;
}

}  // namespace

Console::Console(Machine& pc)
    : pc_(pc), window_{1, 1, kCellColumns, kCellRows}, attribute_(kNormalAttribute), column_(1),
      row_(1) {}

void Console::SetWindow(uint8_t left, uint8_t top, uint8_t right, uint8_t bottom) {
    if (left < 1 || top < 1 || left > right || top > bottom) return;
    if (right > kCellColumns || bottom > RowsOfMode(TextModeWord())) return;
    window_ = {left, top, right, bottom};
    column_ = left;
    row_ = top;
    wrapPending_ = false;
    PlaceCursor();
}

void Console::SetTextColor(uint8_t n) {
    uint8_t colour = n & 0x0F;
    if (n >= 16) colour |= 0x80;
    attribute_ = static_cast<uint8_t>((attribute_ & 0x70) | colour);
}

void Console::SetBackground(uint8_t n) {
    attribute_ = static_cast<uint8_t>((attribute_ & 0x8F) | ((n & 0x07) << 4));
}

void Console::GotoXY(uint8_t column, uint8_t row) {
    if (column < 1 || row < 1) return;
    const unsigned x = window_.left + column - 1u;
    const unsigned y = window_.top + row - 1u;
    if (x > window_.right || y > window_.bottom) return;
    column_ = static_cast<uint8_t>(x);
    row_ = static_cast<uint8_t>(y);
    wrapPending_ = false;
    PlaceCursor();
}

uint8_t Console::CursorColumn() const { return static_cast<uint8_t>(column_ - window_.left + 1); }
uint8_t Console::CursorRow() const { return static_cast<uint8_t>(row_ - window_.top + 1); }

void Console::ClearWindow() {
    for (unsigned y = window_.top; y <= window_.bottom; ++y) BlankRow(static_cast<uint8_t>(y));
    column_ = window_.left;
    row_ = window_.top;
    wrapPending_ = false;
    PlaceCursor();
}

void Console::InsertLine() {
    for (unsigned y = window_.bottom; y > row_; --y) CopyRow(static_cast<uint8_t>(y - 1), static_cast<uint8_t>(y));
    BlankRow(row_);
}

void Console::Write(char c) {
    Put(c);
    PlaceCursor();
}

// The cell and the cursor's next place; the hardware cursor is moved by the caller, once per
// text, since each move is a BIOS call.
void Console::Put(char c) {
    const bool wrapWasPending = wrapPending_;
    wrapPending_ = false;
    switch (static_cast<uint8_t>(c)) {
    case 7:  // BEL: the screens never sound
        wrapPending_ = wrapWasPending;
        return;
    case 8:
        if (column_ > window_.left) --column_;
        break;
    case 10:
        NextRow();
        break;
    case 13:
        column_ = window_.left;
        break;
    default:
        if (wrapWasPending) {
            column_ = window_.left;
            NextRow();
        }
        if (HasCell(column_, row_)) pc_.PutCell(column_ - 1, row_ - 1, static_cast<uint8_t>(c), attribute_);
        if (column_ < window_.right)
            ++column_;
        else
            wrapPending_ = true;
        break;
    }
}

void Console::Write(TextView text) {
    for (uint8_t i = 0; i < text.size(); ++i) Put(text[i]);
    PlaceCursor();
}

void Console::WriteLine(TextView text) {
    Write(text);
    Write('\r');
    Write('\n');
}

void Console::NextRow() {
    if (row_ < window_.bottom)
        ++row_;
    else
        Scroll();
}

void Console::Scroll() {
    for (unsigned y = window_.top; y < window_.bottom; ++y) CopyRow(static_cast<uint8_t>(y + 1), static_cast<uint8_t>(y));
    BlankRow(window_.bottom);
}

// Copies the window's part of one row to another; a source row without cells gives blanks.
void Console::CopyRow(uint8_t from, uint8_t to) {
    if (!HasCell(1, from)) {
        BlankRow(to);
        return;
    }
    if (!HasCell(1, to)) return;
    for (unsigned x = window_.left; x <= window_.right; ++x) {
        const uint16_t cell = pc_.GetCell(static_cast<uint8_t>(x - 1), from - 1);
        pc_.PutCell(static_cast<uint8_t>(x - 1), to - 1, static_cast<uint8_t>(cell & 0xFF),
                    static_cast<uint8_t>(cell >> 8));
    }
}

void Console::BlankRow(uint8_t row) {
    if (!HasCell(1, row)) return;
    for (unsigned x = window_.left; x <= window_.right; ++x)
        pc_.PutCell(static_cast<uint8_t>(x - 1), row - 1, ' ', attribute_);
}

// The hardware cursor follows; below the physical rows it stays where it was.
void Console::PlaceCursor() {
    if (HasCell(column_, row_)) pc_.SetCursorPosition(column_ - 1, row_ - 1);
}

}  // namespace zw
