// Entry of TREES.EXE, a test program: the tree copy to drive C: and nothing else.
#include "platform/dos/dos_machine.h"
#include "platform/dos/startup.h"
#include "tests/dosbox/tree_copy_program.h"

extern "C" void zw_dos_main() { zw::dos::RunProgram(zw_trees::TreeCopyProgram); }
