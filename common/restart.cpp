// The warm restart on top of the machine's hardware touches.
#include "common/restart.h"

namespace zw {

namespace {

constexpr uint16_t kWarmStartFlag = 0x1234;    // 0040:0072: skip the memory test
constexpr uint8_t kModelAt = 0xFC;             // F000:FFFE of an AT-class machine
constexpr uint8_t kPulseResetLine = 0xFE;      // keyboard controller command
constexpr uint16_t kControllerGraceMs = 1000;  // how long the controller gets to act

}  // namespace

void WarmRestart(Machine& pc) {
    pc.WriteResetFlag(kWarmStartFlag);
    if (pc.ReadModelByte() == kModelAt) {
        pc.WriteKeyboardControllerPort(kPulseResetLine);
        // Some controllers (and emulators) ignore the command; waiting for ever would hang
        // the PC there, so after a bounded wait the jump below resets it instead.
        pc.Delay(kControllerGraceMs);
    }
    JumpToReset(pc);
}

}  // namespace zw
