// Entry of PROBE.EXE, the machine probe on the real PC.
#include "platform/dos/dos_machine.h"
#include "platform/dos/startup.h"
#include "tests/qemu/machine_probe.h"

extern "C" void zw_dos_main() { zw::dos::RunProgram(zw_probe::MachineProbe); }
