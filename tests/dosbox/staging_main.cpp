// Entry of STAGING.EXE, a test program: the pre-installer's staging and nothing else.
#include "platform/dos/dos_machine.h"
#include "platform/dos/startup.h"
#include "tests/dosbox/staging_program.h"

extern "C" void zw_dos_main() { zw::dos::RunProgram(zw_staging::StagingProgram); }
