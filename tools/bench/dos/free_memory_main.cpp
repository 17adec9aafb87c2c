// FREEMEM.EXE, the memory benchmark's probe: started by the machine's runner as the programs
// are, it asks MS-DOS for the largest free block, leaves 'M', 'F' and that block's paragraphs
// at 0040:00F8 (the inter-application area, where ZWSYS.EXE leaves its figure), and waits for a
// key twice, so qemu-timed-run runs it as it runs TIMED.EXE and reads the figure back.
#include "platform/dos/dos_machine.h"
#include "platform/dos/startup.h"

namespace {

void FreeMemory(zw::Machine& pc) {
    uint16_t largest = 0;
    (void)pc.AllocateMemory(0xFFFF, largest);  // 1 MB is never free: the answer is the largest
    const uint8_t record[4] = {'M', 'F', static_cast<uint8_t>(largest), static_cast<uint8_t>(largest >> 8)};
    pc.WriteFar(0x40, 0xF8, record, sizeof record);
    (void)pc.ReadKey();
    (void)pc.ReadKey();
    zw::EndProgram(pc, 0);
}

}  // namespace

extern "C" void zw_dos_main() { zw::dos::RunProgram(FreeMemory); }
