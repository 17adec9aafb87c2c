// The warm restart on top of the machine's hardware touches.
#include "common/restart.h"

namespace zw {

namespace {

constexpr uint16_t kWarmStartFlag = 0x1234;    // 0040:0072: skip the memory test
constexpr uint8_t kModelAt = 0xFC;             // F000:FFFE of an AT-class machine
constexpr uint8_t kPulseResetLine = 0xFE;      // keyboard controller command
constexpr uint8_t kInputBufferFull = 0x02;     // controller status bit 1
constexpr uint16_t kControllerPolls = 0xFFFF;  // at least 65 ms of ISA reads: ample
constexpr uint16_t kControllerGraceMs = 1000;  // how long the controller gets to act

// The disk cache's multiplex interface. CX = EBABh goes with every call: DoubleSpace
// answers 4A10h as well and ends a caller whose CX is anything else.
constexpr uint16_t kCacheFunction = 0x4A10;
constexpr uint16_t kCacheSignature = 0xEBAB;
constexpr uint16_t kCacheInstalled = 0xBABE;
constexpr uint16_t kCacheCheck = 0x0000, kCacheCommit = 0x0001;

// A write-behind cache holds data until it chooses to write it; the reset would lose it.
void CommitDiskCache(Machine& pc) {
    if (pc.Multiplex({kCacheFunction, kCacheCheck, kCacheSignature, 0}).ax == kCacheInstalled)
        (void)pc.Multiplex({kCacheFunction, kCacheCommit, kCacheSignature, 0});
}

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
