// Entry of RESTART.EXE, a test program: nothing but the warm restart, so a test machine can
// show that the restart path reaches the reset.
#include "common/restart.h"
#include "platform/dos/dos_machine.h"
#include "platform/dos/startup.h"

namespace {

void RestartNow(zw::Machine& pc) { zw::WarmRestart(pc); }

}  // namespace

extern "C" void zw_dos_main() { zw::dos::RunProgram(RestartNow); }
