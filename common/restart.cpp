// The warm restart on top of the machine's hardware touches.
#include "common/restart.h"

#include "common/disk_cache.h"

namespace zw {

namespace {

constexpr uint16_t kWarmStartFlag = 0x1234;    // 0040:0072: skip the memory test
constexpr uint8_t kModelAt = 0xFC;             // F000:FFFE of an AT-class machine
constexpr uint8_t kPulseResetLine = 0xFE;      // keyboard controller command
constexpr uint8_t kInputBufferFull = 0x02;     // controller status bit 1
constexpr uint16_t kControllerPolls = 0xFFFF;  // at least 65 ms of ISA reads: ample
constexpr uint16_t kControllerGraceMs = 1000;  // how long the controller gets to act

// A command written while the controller still holds the last byte would be lost.
bool ControllerTakesCommands(Machine& pc) {
    for (uint16_t i = 0; i < kControllerPolls; ++i)
        if ((pc.ReadKeyboardControllerStatus() & kInputBufferFull) == 0) return true;
    return false;
}

}  // namespace

void WarmRestart(Machine& pc) {
    pc.FlushBuffers();
    CommitDiskCache(pc);
    pc.WriteResetFlag(kWarmStartFlag);
    if (pc.ReadModelByte() == kModelAt && ControllerTakesCommands(pc)) {
        pc.WriteKeyboardControllerPort(kPulseResetLine);
        // Some controllers (and emulators) ignore the command; waiting for ever would hang
        // the PC there, so after a bounded wait the jump below resets it instead.
        pc.Delay(kControllerGraceMs);
    }
    JumpToReset(pc);
}

}  // namespace zw
