// Entry of ANLAUFEN.EXE: the pre-installer on the real PC.
#include "platform/dos/dos_machine.h"
#include "platform/dos/startup.h"
#include "preinstall/anlaufen.h"

extern "C" void zw_dos_main() { zw::dos::RunProgram(zw::RunAnlaufen); }
