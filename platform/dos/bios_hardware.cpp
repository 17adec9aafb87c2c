// Video BIOS, the multiplex interrupt, the text mode and the hardware touches of the warm
// restart on the real PC.
#include "platform/dos/bios.h"
#include "platform/dos/dos_machine.h"
#include "platform/dos/far_memory.h"

namespace zw::dos {

namespace {

// 0040:0049: the video mode the BIOS set last.
uint8_t VideoMode() { return PeekByte(0x0040, 0x0049); }

}  // namespace

// --- video BIOS and multiplex --------------------------------------------------------------

void DosMachine::SetCursorShape(uint16_t cx) { BiosSetCursorShape(cx, VideoMode()); }

Regs DosMachine::GetDisplayCombination() { return BiosGetDisplayCombination(); }

Regs DosMachine::Multiplex(Regs in) { return dos::Multiplex(in); }

// --- hardware for the warm restart ---------------------------------------------------------

// 0040:0072: 1234h tells the BIOS to skip the memory test on the next start.
void DosMachine::WriteResetFlag(uint16_t value) { PokeWord(0x0040, 0x0072, value); }

// F000:FFFE: the machine model byte (FCh: AT class).
uint8_t DosMachine::ReadModelByte() { return PeekByte(0xF000, 0xFFFE); }

void DosMachine::WriteKeyboardControllerPort(uint8_t value) { OutByte(0x64, value); }

// jmp far FFFF:0000, where the BIOS start-up code begins.
void DosMachine::JumpToResetVector() {
    asm volatile("cli\n\tljmp $0xFFFF, $0x0000");
    __builtin_unreachable();
}

// --- program -------------------------------------------------------------------------------

// The video mode (3: 80 x 25 colour), plus 256 when the BIOS keeps more than 25 rows
// (0040:0084 holds rows - 1: 42 or 49 with the 8 x 8 font), as the console layer counts.
uint16_t DosMachine::GetTextModeWord() {
    const uint8_t mode = VideoMode();
    const uint8_t lastRow = PeekByte(0x0040, 0x0084);
    return static_cast<uint16_t>(mode | (lastRow > 24 ? 0x100 : 0));
}

}  // namespace zw::dos
