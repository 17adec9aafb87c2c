// Entry of ERSTLAUF.EXE: the rescue floppy builder on the real PC.
#include "floppy/erstlauf.h"
#include "platform/dos/dos_machine.h"
#include "platform/dos/startup.h"

extern "C" void zw_dos_main() { zw::dos::RunProgram(zw::RunErstlauf); }
