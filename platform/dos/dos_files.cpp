// MS-DOS drives, directories and files on the real PC: each call is the int 21h service of
// the same name (int21.h).
#include "platform/dos/dos_machine.h"
#include "platform/dos/far_memory.h"
#include "platform/dos/int21.h"

namespace zw::dos {

// --- drives and directories ----------------------------------------------------------------

uint8_t DosMachine::GetCurrentDrive() { return DosGetCurrentDrive(); }

void DosMachine::SetCurrentDrive(uint8_t drive) { DosSetCurrentDrive(drive); }

DosResult DosMachine::GetCurrentDirectory(uint8_t drive, char out[64]) {
    return DosGetCurrentDirectory(drive, out);
}

DosResult DosMachine::ChangeDirectory(const char* path) { return DosPathCall(0x3B, path); }

DosResult DosMachine::MakeDirectory(const char* path) { return DosPathCall(0x39, path); }

DosResult DosMachine::RemoveDirectory(const char* path) { return DosPathCall(0x3A, path); }

// The transfer area is set before every search, so the default one at PSP:80h (the command
// tail) is never written.
DosResult DosMachine::FindFirst(const char* pattern, uint8_t attributeMask, Dta& dta) {
    DosSetTransferArea(&dta);
    return DosFindFirst(pattern, attributeMask);
}

DosResult DosMachine::FindNext(Dta& dta) {
    DosSetTransferArea(&dta);
    return DosFindNext();
}

Regs DosMachine::GetDiskFreeData(uint8_t drive) { return DosGetDiskFree(drive); }

// --- files ---------------------------------------------------------------------------------

DosResult DosMachine::GetAttributes(const char* path) { return DosGetAttributes(path); }

DosResult DosMachine::SetAttributes(const char* path, uint8_t attributes) {
    return DosSetAttributes(path, attributes);
}

DosResult DosMachine::CreateFile(const char* path, uint8_t attributes) {
    return DosCreateFile(path, attributes);
}

DosResult DosMachine::OpenFile(const char* path, uint8_t mode) { return DosOpenFile(path, mode); }

DosResult DosMachine::ReadFile(uint16_t handle, void* buffer, uint16_t count) {
    return DosTransfer(0x3F, handle, DataSegment(),
                       static_cast<uint16_t>(reinterpret_cast<uintptr_t>(buffer)), count);
}

DosResult DosMachine::WriteFile(uint16_t handle, const void* buffer, uint16_t count) {
    return DosTransfer(0x40, handle, DataSegment(),
                       static_cast<uint16_t>(reinterpret_cast<uintptr_t>(buffer)), count);
}

DosResult DosMachine::CloseFile(uint16_t handle) { return DosCloseFile(handle); }

DosResult DosMachine::SeekFile(uint16_t handle, uint8_t origin, int32_t offset,
                               uint32_t& position) {
    return DosSeekFile(handle, origin, offset, position);
}

DosResult DosMachine::RenameFile(const char* from, const char* to) {
    return DosRenameFile(from, to);
}

DosResult DosMachine::DeleteFile(const char* path) { return DosPathCall(0x41, path); }

}  // namespace zw::dos
