// COPIES.EXE, the benchmarks' way to time each program's copy of a file on the same files: the
// copy the command tail names (tools/bench/copy_kinds.h) of every file of C:\DOS into
// C:\ZWCOPY. Ends with status 0, 1 for an unknown name; a failed copy ends it as the copy does.
#include "platform/dos/dos_machine.h"
#include "platform/dos/startup.h"
#include "tools/bench/copy_kinds.h"

namespace {

using namespace zw;
using namespace zw::bench_copies;

void Copies(Machine& pc) {
    char tail[128];
    const Kind kind = KindNamed(tail, pc.GetCommandTail(tail));
    if (kind == Kind::kNone) EndProgram(pc, 1);
    CopyEveryFile(pc, kind);
    EndProgram(pc, 0);
}

}  // namespace

extern "C" void zw_dos_main() { zw::dos::RunProgram(Copies); }
