// Entry of EINBAUEN.EXE: the main installer on the real PC.
#include "installer/einbauen.h"
#include "platform/dos/dos_machine.h"
#include "platform/dos/startup.h"

extern "C" void zw_dos_main() { zw::dos::RunProgram(zw::RunEinbauen); }
