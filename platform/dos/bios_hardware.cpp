// Video BIOS, the multiplex interrupt, the BIOS data area's video bytes and the hardware
// touches of the warm restart on the real PC.
#include "platform/dos/dos_machine.h"
#include "platform/dos/interrupts.h"
#include "platform/dos/startup.h"

namespace zw::dos {

// --- video BIOS and multiplex --------------------------------------------------------------

// int 10h/01h: CX cursor shape (CH start line, CL end line; 2000h hides it), AL the current
// video mode: AMI and AST 386 BIOSes lock the machine up when AL is anything else.
void DosMachine::SetCursorShape(uint16_t cx) {
    IntRegs r = WithAx(static_cast<uint16_t>(0x0100 | ReadVideoMode()));
    r.cx = cx;
    zw_int10(&r);
}

// int 10h/02h: BH page 0, DH row, DL column.
void DosMachine::SetCursorPosition(uint8_t column, uint8_t row) {
    IntRegs r = WithAx(0x0200);
    r.dx = static_cast<uint16_t>(row << 8 | column);
    zw_int10(&r);
}

// int 10h/1A00h: -> AL 1Ah when supported, BL active and BH alternate display.
Regs DosMachine::GetDisplayCombination() {
    IntRegs r = WithAx(0x1A00);
    zw_int10(&r);
    return {r.ax, r.bx, 0, 0};
}

// int 2Fh: AX, BX, CX, DX in and out (4A10h disk cache, 1500h CD-ROM drives). A disk cache
// answering 4A10h changes BP, SI, DI and ES too; interrupts.S keeps them.
Regs DosMachine::Multiplex(Regs in) {
    IntRegs r = WithAx(in.ax);
    r.bx = in.bx;
    r.cx = in.cx;
    r.dx = in.dx;
    zw_int2f(&r);
    return {r.ax, r.bx, r.cx, r.dx};
}

// --- hardware for the warm restart ---------------------------------------------------------

// 0040:0072: 1234h tells the BIOS to skip the memory test on the next start.
void DosMachine::WriteResetFlag(uint16_t value) { PokeWord(0x0040, 0x0072, value); }

// F000:FFFE: the machine model byte (FCh: AT class).
uint8_t DosMachine::ReadModelByte() { return PeekByte(0xF000, 0xFFFE); }

uint8_t DosMachine::ReadKeyboardControllerStatus() { return InByte(0x64); }

// FEh resets the processor, the jump goes to the BIOS start code: either may be the last
// thing the program does, so each leaves the stack record first.
void DosMachine::WriteKeyboardControllerPort(uint8_t value) {
    zw_record_stack_use();
    OutByte(0x64, value);
}

// jmp far FFFF:0000, where the BIOS start-up code begins.
void DosMachine::JumpToResetVector() {
    zw_record_stack_use();
    asm volatile("ljmp $0xFFFF, $0x0000");
    __builtin_unreachable();
}

// --- program -------------------------------------------------------------------------------

uint8_t DosMachine::ReadVideoMode() { return PeekByte(0x0040, 0x0049); }

uint8_t DosMachine::ReadLastTextRow() { return PeekByte(0x0040, 0x0084); }

}  // namespace zw::dos
