// TIMED.EXE, the benchmarks' stopwatch on a machine engine: waits for a key, runs the program
// its command tail names (the tail's first word, the rest its own tail), and waits for a key
// again. The host takes its clock and the disks' request counts at each wait, so the figure
// is the child's alone, without the boot before or the engine's end after it. Ends with the
// child's exit status, or 255 when the child could not be started.
#include "platform/dos/dos_machine.h"
#include "platform/dos/startup.h"

namespace {

void TimedRun(zw::Machine& pc) {
    char tail[128], program[128];
    const uint8_t length = pc.GetCommandTail(tail);
    uint8_t at = 0, p = 0;
    while (at < length && tail[at] == ' ') ++at;
    while (at < length && tail[at] != ' ') program[p++] = tail[at++];
    program[p] = 0;
    tail[length] = 0;
    (void)pc.ReadKey();
    const zw::DosResult ran = pc.Execute(program, tail + at);
    (void)pc.ReadKey();
    zw::EndProgram(pc, ran.ok() ? static_cast<uint8_t>(ran.ax) : 255);
}

}  // namespace

extern "C" void zw_dos_main() { zw::dos::RunProgram(TimedRun); }
