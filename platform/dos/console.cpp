// The console on the real PC: cells in video memory (B800:0000, or B000:0000 in the
// monochrome mode 7), keys from standard input (int 21h/07h, so a key file can be
// redirected) and delays on the BIOS tick counter. The cursor is in bios_hardware.cpp.
#include "platform/dos/dos_machine.h"
#include "platform/dos/interrupts.h"

namespace zw::dos {

namespace {

constexpr uint8_t kMonochromeMode = 7;
constexpr uint16_t kStandardInput = 0;

uint16_t CellOffset(uint8_t column, uint8_t row) {
    return static_cast<uint16_t>((row * 80 + column) * 2);
}

// 0040:006C counts timer ticks since midnight; at midnight it starts again at 0.
uint32_t Ticks() { return PeekDword(0x0040, 0x006C); }

}  // namespace

// The mode is read at each access: a program started from a monochrome screen writes
// where that adapter shows its cells.
uint16_t DosMachine::VideoSegment() {
    return ReadVideoMode() == kMonochromeMode ? 0xB000 : 0xB800;
}

void DosMachine::PutCell(uint8_t column, uint8_t row, uint8_t character, uint8_t attribute) {
    PokeWord(VideoSegment(), CellOffset(column, row),
             static_cast<uint16_t>(character | attribute << 8));
}

uint16_t DosMachine::GetCell(uint8_t column, uint8_t row) {
    return PeekWord(VideoSegment(), CellOffset(column, row));
}

// int 21h/07h: -> AL one byte of standard input, without echo and Ctrl-C check. From the
// console it waits for the next key.
uint8_t DosMachine::ReadKey() {
    IntRegs r = WithAx(0x0700);
    zw_int21(&r);
    return static_cast<uint8_t>(r.ax);
}

// int 21h/4406h: BX handle -> AL FFh when input is ready, 00h when not (for a file: at its
// end).
bool DosMachine::IsKeyWaiting() {
    IntRegs r = WithAx(0x4406);
    r.bx = kStandardInput;
    zw_int21(&r);
    return (r.ax & 0xFF) != 0;
}

// 18.2065 ticks per second (counted as 18.21), rounded up, and one change of the counter
// more: the first change only ends the tick already under way, so a delay is never shorter
// than asked. Counting the changes (not the difference to the start) survives the midnight
// wrap. The counter is read in place, never through int 1Ah/00h, which would take the
// midnight flag at 0040:0070 from DOS and keep the date from advancing.
void DosMachine::Delay(uint16_t milliseconds) {
    if (milliseconds == 0) return;
    const uint32_t changes = (static_cast<uint32_t>(milliseconds) * 1821 + 99999) / 100000 + 1;
    uint32_t passed = 0;
    uint32_t last = Ticks();
    while (passed < changes) {
        const uint32_t now = Ticks();
        if (now == last) continue;
        passed += now > last ? now - last : 1;
        last = now;
    }
}

}  // namespace zw::dos
