// MS-DOS system services on the real PC: memory blocks, version, program execution,
// Ctrl-Break, the break sections, the buffer flush, the command tail and the end of the
// program. Each int 21h call has its register contract beside it.
#include "platform/dos/dos_machine.h"
#include "platform/dos/far_memory.h"
#include "platform/dos/interrupts.h"
#include "platform/dos/startup.h"

namespace zw::dos {

// --- memory blocks -------------------------------------------------------------------------

// 48h: BX paragraphs -> AX segment; on failure BX the largest free block.
DosResult DosMachine::AllocateMemory(uint16_t paragraphs, uint16_t& largest) {
    IntRegs r = WithAx(0x4800);
    r.bx = paragraphs;
    const DosResult result = CallDos(r);
    largest = result.ok() ? paragraphs : r.bx;
    return result;
}

// 49h: ES block segment.
DosResult DosMachine::FreeMemory(uint16_t segment) {
    IntRegs r = WithAx(0x4900);
    r.es = segment;
    return CallDos(r);
}

// Byte by byte through ES: the moves are short (one help line at a time).
void DosMachine::ReadFar(uint16_t segment, uint16_t offset, void* out, uint16_t count) {
    auto* bytes = static_cast<uint8_t*>(out);
    for (uint16_t i = 0; i < count; ++i) bytes[i] = PeekByte(segment, static_cast<uint16_t>(offset + i));
}

void DosMachine::WriteFar(uint16_t segment, uint16_t offset, const void* in, uint16_t count) {
    const auto* bytes = static_cast<const uint8_t*>(in);
    for (uint16_t i = 0; i < count; ++i) PokeByte(segment, static_cast<uint16_t>(offset + i), bytes[i]);
}

// --- system --------------------------------------------------------------------------------

// 30h: AL = 0 -> AL major, AH minor version (BX, CX OEM and serial).
uint16_t DosMachine::GetVersion() {
    IntRegs r = WithAx(0x3000);
    zw_int21(&r);
    return r.ax;
}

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

}  // namespace

// 4B00h through exec.S (it keeps the stack itself), then 4Dh: -> AL exit status of the
// child, AH how it ended.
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
    zw_hand_back_vectors();
    const uint32_t raw = zw_exec(program, &block);
    zw_take_vectors();
    const DosResult started = ToResult((raw & 0x10000) != 0, static_cast<uint16_t>(raw));
    if (!started.ok()) return started;
    IntRegs r = WithAx(0x4D00);
    zw_int21(&r);
    return DosResult::Success(r.ax);
}

// 3300h: -> DL Ctrl-Break checking (1 = on).
bool DosMachine::GetCtrlBreak() {
    IntRegs r = WithAx(0x3300);
    zw_int21(&r);
    return (r.dx & 0xFF) != 0;
}

// 3301h: DL Ctrl-Break checking (1 = on).
void DosMachine::SetCtrlBreak(bool on) {
    IntRegs r = WithAx(0x3301);
    r.dx = on ? 1 : 0;
    zw_int21(&r);
}

// The startup's int 23h handler reads the depth; it is put back at every end.
void DosMachine::EnterUnbreakableSection() { zw_enter_unbreakable(); }

void DosMachine::LeaveUnbreakableSection() { zw_leave_unbreakable(); }

// 0Dh: MS-DOS writes its modified buffers to the disk.
void DosMachine::FlushBuffers() {
    IntRegs r = WithAx(0x0D00);
    zw_int21(&r);
}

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
