// Video BIOS, the multiplex interrupt and the few hardware touches of the warm restart:
// display combination code, SMARTDRV and CD-ROM checks, reset flag, model byte, port 64h
// and the far jump to the reset vector.
#include "platform/sim/sim_state.h"

namespace sim {

using namespace zw;

Regs Pc::GetDisplayCombination() {
    (void)state_->Begin(Service::GetDisplayCombination);
    const uint8_t code = state_->settings.displayCombination;
    if (code == 0) return {0x1A00, 0, 0, 0};  // AL unchanged: the BIOS lacks the function
    return {0x001A, code, 0, 0};              // AL = 1Ah, BL = active display
}

Regs Pc::Multiplex(Regs in) {
    (void)state_->Begin(Service::Multiplex);
    Regs out = in;
    const Settings& s = state_->settings;
    if (in.ax == 0x1500) {  // CD-ROM extension: BX drives, CX first drive (0 = A:)
        out.bx = s.cdromCount;
        if (s.cdromCount != 0) out.cx = static_cast<uint16_t>(s.cdromFirst - 'A');
    } else if (in.ax == 0x4A10 && in.bx == 0 && s.smartdrv == Smartdrv::Multiplex) {
        out.ax = 0xBABE;  // the disk cache's installation answer
    }
    return out;
}

void Pc::WriteResetFlag(uint16_t value) {
    (void)state_->Begin(Service::WriteResetFlag);
    state_->resetFlag = value;
}

uint8_t Pc::ReadModelByte() {
    (void)state_->Begin(Service::ReadModelByte);
    return state_->settings.modelByte;
}

void Pc::WriteKeyboardControllerPort(uint8_t value) {
    (void)state_->Begin(Service::WriteKeyboardControllerPort);
    // Pulsing the reset line through the keyboard controller works on an AT (model FCh)
    // whose controller honours it; elsewhere the command has no effect and the caller goes
    // on to the far jump.
    if (value == 0xFE && state_->settings.modelByte == 0xFC && state_->settings.kbcResets)
        throw RunStop{{Outcome::Kind::Restarted, 0, true}};
}

void Pc::JumpToResetVector() { throw RunStop{{Outcome::Kind::Restarted, 0, false}}; }

}  // namespace sim
