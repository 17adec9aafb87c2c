// Video BIOS, the multiplex interrupt and the few hardware touches of the warm restart:
// display combination code, SMARTDRV and CD-ROM checks, reset flag, model byte, port 64h
// and the far jump to the reset vector. The touches of the restart go to the hardware log.
#include <cstdio>

#include "platform/sim/sim_state.h"

namespace sim {

using namespace zw;

namespace {

std::string Hex(unsigned value, int digits) {
    char text[8];
    std::snprintf(text, sizeof text, "%0*X", digits, value);
    return text;
}

}  // namespace

Regs Pc::GetDisplayCombination() {
    (void)state_->Begin(Service::GetDisplayCombination);
    const uint8_t code = state_->settings.displayCombination;
    if (code == 0) return {0x1A00, 0, 0, 0};  // AL unchanged: the BIOS lacks the function
    return {0x001A, code, 0, 0};              // AL = 1Ah, BL = active display
}

Regs Pc::Multiplex(Regs in) {
    (void)state_->Begin(Service::Multiplex);
    state_->Log("int 2Fh AX=" + Hex(in.ax, 4) + " BX=" + Hex(in.bx, 4) + " CX=" + Hex(in.cx, 4));
    Regs out = in;
    const Settings& s = state_->settings;
    if (in.ax == 0x1500) {  // CD-ROM extension: BX drives, CX first drive (0 = A:)
        out.bx = s.cdromCount;
        if (s.cdromCount != 0) out.cx = static_cast<uint16_t>(s.cdromFirst - 'A');
    } else if (in.ax == 0x4A10 && in.cx != 0xEBAB && HostFind(*state_, "C:\\DBLSPACE.BIN")) {
        // IO.SYS loads DBLSPACE.BIN from the root at every start; it answers 4A10h too and
        // ends a caller that does not pass the cache's CX = EBABh.
        throw RunStop{{Outcome::Kind::Exited, 0}};
    } else if (in.ax == 0x4A10 && in.bx == 0 && s.smartdrv == Smartdrv::Multiplex) {
        out.ax = 0xBABE;  // the disk cache's installation answer
    }
    return out;
}

void Pc::WriteResetFlag(uint16_t value) {
    (void)state_->Begin(Service::WriteResetFlag);
    state_->Log("0040:0072 = " + Hex(value, 4));
    state_->resetFlag = value;
}

uint8_t Pc::ReadModelByte() {
    (void)state_->Begin(Service::ReadModelByte);
    return state_->settings.modelByte;
}

// Bit 1, input buffer full, stays set for the first kbcBusyReads reads: the controller is
// still taking the last byte written to it.
uint8_t Pc::ReadKeyboardControllerStatus() {
    (void)state_->Begin(Service::ReadKeyboardControllerStatus);
    const uint8_t status = state_->kbcStatusReads++ < state_->settings.kbcBusyReads ? 0x02 : 0x00;
    state_->Log("in 64h = " + Hex(status, 2));
    return status;
}

void Pc::WriteKeyboardControllerPort(uint8_t value) {
    (void)state_->Begin(Service::WriteKeyboardControllerPort);
    state_->Log("out 64h, " + Hex(value, 2));
    // Pulsing the reset line through the keyboard controller works on an AT (model FCh)
    // whose controller honours it; elsewhere the command has no effect and the caller goes
    // on to the far jump.
    if (value == 0xFE && state_->settings.modelByte == 0xFC && state_->settings.kbcResets)
        throw RunStop{{Outcome::Kind::Restarted, 0, true}};
}

void Pc::JumpToResetVector() {
    state_->Log("jmp FFFF:0000");
    throw RunStop{{Outcome::Kind::Restarted, 0, false}};
}

uint8_t Pc::ReadVideoMode() {
    (void)state_->Begin(Service::ReadVideoMode);
    return state_->settings.videoMode;
}

uint8_t Pc::ReadLastTextRow() {
    (void)state_->Begin(Service::ReadLastTextRow);
    return state_->settings.lastTextRow;
}

}  // namespace sim
