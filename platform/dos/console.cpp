// The console on the real PC: cells in video memory at B800:0000, the cursor through
// int 10h, keys from standard input (int 21h/07h, so a key file can be redirected) and
// delays on the BIOS tick counter.
#include "platform/dos/bios.h"
#include "platform/dos/dos_machine.h"
#include "platform/dos/far_memory.h"
#include "platform/dos/int21.h"

namespace zw::dos {

namespace {

constexpr uint16_t kVideoSegment = 0xB800;
constexpr uint16_t kStandardInput = 0;
constexpr uint8_t kKeysUsedUp = 255;  // exit status when a redirected key file has run out

uint16_t CellOffset(uint8_t column, uint8_t row) {
    return static_cast<uint16_t>((row * 80 + column) * 2);
}

// 0040:006C counts timer ticks since midnight; at midnight it starts again at 0.
uint32_t Ticks() { return PeekDword(0x0040, 0x006C); }

}  // namespace

DosMachine::DosMachine()
    : keysFromFile_((DosDeviceInformation(kStandardInput) & 0x80) == 0) {}

void DosMachine::PutCell(uint8_t column, uint8_t row, uint8_t character, uint8_t attribute) {
    PokeWord(kVideoSegment, CellOffset(column, row),
             static_cast<uint16_t>(character | attribute << 8));
}

uint16_t DosMachine::GetCell(uint8_t column, uint8_t row) {
    return PeekWord(kVideoSegment, CellOffset(column, row));
}

void DosMachine::SetCursorPosition(uint8_t column, uint8_t row) {
    BiosSetCursorPosition(column, row);
}

// A redirected key file that is used up would go on returning stale bytes; the run ends
// instead. From the console, int 21h/07h simply waits for the next key.
uint8_t DosMachine::ReadKey() {
    if (keysFromFile_ && !DosInputReady(kStandardInput)) Exit(kKeysUsedUp);
    return DosReadKey();
}

bool DosMachine::IsKeyWaiting() { return DosInputReady(kStandardInput); }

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
