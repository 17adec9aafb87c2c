// Entry of REPARIER.EXE: the repair program on the real PC.
#include "platform/dos/dos_machine.h"
#include "platform/dos/startup.h"
#include "repair/reparier.h"

extern "C" void zw_dos_main() { zw::dos::RunProgram(zw::RunReparier); }
