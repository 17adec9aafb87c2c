// Entry of ZWEIWELT.EXE: the switcher on the real PC.
#include "platform/dos/dos_machine.h"
#include "platform/dos/startup.h"
#include "switcher/zweiwelt.h"

extern "C" void zw_dos_main() { zw::dos::RunProgram(zw::RunZweiwelt); }
