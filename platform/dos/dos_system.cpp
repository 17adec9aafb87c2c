// MS-DOS system services on the real PC: memory blocks, version, program execution,
// Ctrl-Break, the command tail and the end of the program.
#include "platform/dos/dos_machine.h"
#include "platform/dos/far_memory.h"
#include "platform/dos/int21.h"
#include "platform/dos/startup.h"

namespace zw::dos {

// --- memory blocks -------------------------------------------------------------------------

DosResult DosMachine::AllocateMemory(uint16_t paragraphs, uint16_t& largest) {
    return DosAllocateMemory(paragraphs, largest);
}

DosResult DosMachine::FreeMemory(uint16_t segment) { return DosFreeMemory(segment); }

DosResult DosMachine::ReadFileFar(uint16_t handle, uint16_t segment, uint16_t count) {
    return DosTransfer(0x3F, handle, segment, 0, count);
}

DosResult DosMachine::WriteFileFar(uint16_t handle, uint16_t segment, uint16_t count) {
    return DosTransfer(0x40, handle, segment, 0, count);
}

// --- system --------------------------------------------------------------------------------

uint16_t DosMachine::GetVersion() { return DosGetVersion(); }

namespace {

// The EXEC parameter block of int 21h/4B00h: environment (0 = the parent's), then far
// pointers to the command tail and the two FCBs.
struct ExecParameters {
    uint16_t environment;
    uint16_t tailOffset, tailSegment;
    uint16_t fcb1Offset, fcb1Segment;
    uint16_t fcb2Offset, fcb2Segment;
} __attribute__((packed));

// A blank unopened FCB (current drive, name of blanks) for both FCB slots of the child.
constexpr uint8_t kBlankFcb[16] = {0, ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};

uint16_t Offset(const void* p) { return static_cast<uint16_t>(reinterpret_cast<uintptr_t>(p)); }

}  // namespace

DosResult DosMachine::Execute(const char* program, const char* tail) {
    // The tail as COMMAND.COM passes it: count byte, at most 126 bytes, CR.
    char commandTail[128];
    uint8_t length = 0;
    while (tail[length] != 0 && length < 126) {
        commandTail[1 + length] = tail[length];
        ++length;
    }
    commandTail[0] = static_cast<char>(length);
    commandTail[1 + length] = '\r';

    const uint16_t ds = DataSegment();
    const ExecParameters block{0,  Offset(commandTail), ds, Offset(kBlankFcb), ds,
                               Offset(kBlankFcb), ds};
    const uint32_t raw = zw_exec(program, &block);
    const DosResult started = ToResult((raw & 0x10000) != 0, static_cast<uint16_t>(raw));
    if (!started.ok()) return started;
    return DosResult::Success(DosGetChildStatus());
}

bool DosMachine::GetCtrlBreak() { return DosGetCtrlBreak(); }

void DosMachine::SetCtrlBreak(bool on) { DosSetCtrlBreak(on); }

void DosMachine::Exit(uint8_t status) { zw_terminate(status); }

// --- program -------------------------------------------------------------------------------

// PSP:80h holds the length, then the tail up to the CR.
uint8_t DosMachine::GetCommandTail(char out[128]) {
    uint8_t length = PeekByte(zw_psp_segment, 0x80);
    if (length > 127) length = 127;
    for (uint8_t i = 0; i < length; ++i)
        out[i] = static_cast<char>(PeekByte(zw_psp_segment, static_cast<uint16_t>(0x81 + i)));
    return length;
}

[[noreturn]] void RunProgram(void (*program)(Machine&)) {
    DosMachine pc;
    program(pc);
    zw_terminate(0);
}

}  // namespace zw::dos
