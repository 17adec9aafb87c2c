// Entry of LESEN.EXE: the text viewer of the installation medium on the real PC.
#include "platform/dos/dos_machine.h"
#include "platform/dos/startup.h"
#include "reader/lesen.h"

extern "C" void zw_dos_main() { zw::dos::RunProgram(zw::RunLesen); }
