// Entry of RESTART.EXE, a test program: nothing but the warm restart, so a test machine can
// show that the restart path reaches the reset.
//   RESTART        restarts the PC.
//   RESTART ENDE   goes the whole way of the restart but ends through the DOS exit where it
//                  would jump to the reset address, so a test machine that quits at that
//                  jump (DOSBox) still hands its runner the stack record.
#include "common/restart.h"
#include "platform/dos/dos_machine.h"
#include "platform/dos/startup.h"

namespace {

class EndInsteadOfReset final : public zw::dos::DosMachine {
public:
    [[noreturn]] void JumpToResetVector() override { Exit(0); }
};

bool TailSaysEnde(zw::Machine& pc) {
    char tail[128];
    const uint8_t length = pc.GetCommandTail(tail);
    static constexpr char kEnde[] = " ENDE";
    if (length != sizeof kEnde - 1) return false;
    for (uint8_t i = 0; i < length; ++i)
        if ((tail[i] & 0xDF) != (kEnde[i] & 0xDF)) return false;
    return true;
}

}  // namespace

extern "C" void zw_dos_main() {
    EndInsteadOfReset ending;
    if (TailSaysEnde(ending)) zw::WarmRestart(ending);
    zw::dos::DosMachine pc;
    zw::WarmRestart(pc);
}
