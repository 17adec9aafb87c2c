// MS-DOS drives, directories and files on the real PC: each call is the int 21h service of
// the same name, its register contract beside it. Pointers are offsets in the data segment,
// which DS and ES already hold.
#include "platform/dos/dos_machine.h"
#include "platform/dos/interrupts.h"

namespace zw::dos {

namespace {

// A call with DS:DX an object in the data segment (a path, a transfer area).
IntRegs WithDx(uint16_t ax, const void* object) {
    IntRegs r = WithAx(ax);
    r.dx = Offset(object);
    return r;
}

// 39h mkdir, 3Ah rmdir, 3Bh chdir, 41h delete: DS:DX path.
DosResult PathCall(uint8_t function, const char* path) {
    IntRegs r = WithDx(static_cast<uint16_t>(function << 8), path);
    return CallDos(r);
}

// 3Fh read, 40h write: BX handle, CX count, DS:DX buffer -> AX bytes moved.
DosResult Transfer(uint8_t function, uint16_t handle, uint16_t segment, uint16_t offset,
                   uint16_t count) {
    IntRegs r = WithAx(static_cast<uint16_t>(function << 8));
    r.bx = handle;
    r.cx = count;
    r.dx = offset;
    r.ds = segment;
    return CallDos(r);
}

// 1Ah: DS:DX the transfer area for find first/next.
void SetTransferArea(Dta& dta) {
    IntRegs r = WithDx(0x1A00, &dta);
    zw_int21(&r);
}

}  // namespace

// --- drives and directories ----------------------------------------------------------------

// 19h: -> AL current drive (0 = A:).
uint8_t DosMachine::GetCurrentDrive() {
    IntRegs r = WithAx(0x1900);
    zw_int21(&r);
    return static_cast<uint8_t>(r.ax);
}

// 0Eh: DL drive (0 = A:) -> AL number of drive letters.
void DosMachine::SetCurrentDrive(uint8_t drive) {
    IntRegs r = WithAx(0x0E00);
    r.dx = drive;
    zw_int21(&r);
}

// 47h: DL drive (0 = current), DS:SI 64-byte buffer.
DosResult DosMachine::GetCurrentDirectory(uint8_t drive, char out[64]) {
    IntRegs r = WithAx(0x4700);
    r.dx = drive;
    r.si = Offset(out);
    return CallDos(r);
}

DosResult DosMachine::ChangeDirectory(const char* path) { return PathCall(0x3B, path); }

DosResult DosMachine::MakeDirectory(const char* path) { return PathCall(0x39, path); }

DosResult DosMachine::RemoveDirectory(const char* path) { return PathCall(0x3A, path); }

// The transfer area is set before every search, so the default one at PSP:80h (the command
// tail) is never written. 4Eh: DS:DX pattern, CX attribute mask; 4Fh: the search of the
// transfer area goes on.
DosResult DosMachine::FindFirst(const char* pattern, uint8_t attributeMask, Dta& dta) {
    SetTransferArea(dta);
    IntRegs r = WithDx(0x4E00, pattern);
    r.cx = attributeMask;
    return CallDos(r);
}

DosResult DosMachine::FindNext(Dta& dta) {
    SetTransferArea(dta);
    IntRegs r = WithAx(0x4F00);
    return CallDos(r);
}

// 36h: DL drive (0 = current) -> AX sectors per cluster (FFFFh: invalid drive), BX free
// clusters, CX bytes per sector, DX clusters in all.
Regs DosMachine::GetDiskFreeData(uint8_t drive) {
    IntRegs r = WithAx(0x3600);
    r.dx = drive;
    zw_int21(&r);
    return {r.ax, r.bx, r.cx, r.dx};
}

// --- files ---------------------------------------------------------------------------------

// 4300h: DS:DX path -> CX attributes.
DosResult DosMachine::GetAttributes(const char* path) {
    IntRegs r = WithDx(0x4300, path);
    const DosResult result = CallDos(r);
    return result.ok() ? DosResult::Success(r.cx) : result;
}

// 4301h: DS:DX path, CX attributes.
DosResult DosMachine::SetAttributes(const char* path, uint8_t attributes) {
    IntRegs r = WithDx(0x4301, path);
    r.cx = attributes;
    return CallDos(r);
}

// 3Ch: DS:DX path, CX attributes -> AX handle.
DosResult DosMachine::CreateFile(const char* path, uint8_t attributes) {
    IntRegs r = WithDx(0x3C00, path);
    r.cx = attributes;
    return CallDos(r);
}

// 3Dh: DS:DX path (a file or a character device), AL mode -> AX handle.
DosResult DosMachine::OpenFile(const char* path, uint8_t mode) {
    IntRegs r = WithDx(static_cast<uint16_t>(0x3D00 | mode), path);
    return CallDos(r);
}

DosResult DosMachine::ReadFile(uint16_t handle, void* buffer, uint16_t count) {
    return Transfer(0x3F, handle, DataSegment(), Offset(buffer), count);
}

DosResult DosMachine::WriteFile(uint16_t handle, const void* buffer, uint16_t count) {
    return Transfer(0x40, handle, DataSegment(), Offset(buffer), count);
}

DosResult DosMachine::ReadFileFar(uint16_t handle, uint16_t segment, uint16_t count) {
    return Transfer(0x3F, handle, segment, 0, count);
}

DosResult DosMachine::WriteFileFar(uint16_t handle, uint16_t segment, uint16_t count) {
    return Transfer(0x40, handle, segment, 0, count);
}

// 3Eh: BX handle.
DosResult DosMachine::CloseFile(uint16_t handle) {
    IntRegs r = WithAx(0x3E00);
    r.bx = handle;
    return CallDos(r);
}

// 42h: AL origin, BX handle, CX:DX offset -> DX:AX new position.
DosResult DosMachine::SeekFile(uint16_t handle, uint8_t origin, int32_t offset,
                               uint32_t& position) {
    const uint32_t raw = static_cast<uint32_t>(offset);
    IntRegs r = WithAx(static_cast<uint16_t>(0x4200 | origin));
    r.bx = handle;
    r.cx = static_cast<uint16_t>(raw >> 16);
    r.dx = static_cast<uint16_t>(raw);
    const DosResult result = CallDos(r);
    if (result.ok()) position = static_cast<uint32_t>(r.dx) << 16 | r.ax;
    return result;
}

// 56h: DS:DX old name, ES:DI new name.
DosResult DosMachine::RenameFile(const char* from, const char* to) {
    IntRegs r = WithDx(0x5600, from);
    r.di = Offset(to);
    return CallDos(r);
}

DosResult DosMachine::DeleteFile(const char* path) { return PathCall(0x41, path); }

}  // namespace zw::dos
