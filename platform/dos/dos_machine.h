// The real PC: the machine interface on real-mode MS-DOS, the BIOS and the hardware.
// Services are grouped in files by platform: dos_files.cpp, dos_system.cpp, bios_disk.cpp,
// bios_hardware.cpp, console.cpp; every software interrupt goes through interrupts.S.
#pragma once

#include "platform/machine.h"

namespace zw::dos {

class DosMachine : public Machine {
public:
    // --- MS-DOS: drives and directories ----------------------------------------------------
    uint8_t GetCurrentDrive() override;
    void SetCurrentDrive(uint8_t drive) override;
    DosResult GetCurrentDirectory(uint8_t drive, char out[64]) override;
    DosResult ChangeDirectory(const char* path) override;
    DosResult MakeDirectory(const char* path) override;
    DosResult RemoveDirectory(const char* path) override;
    DosResult FindFirst(const char* pattern, uint8_t attributeMask, Dta& dta) override;
    DosResult FindNext(Dta& dta) override;
    Regs GetDiskFreeData(uint8_t drive) override;

    // --- MS-DOS: files ---------------------------------------------------------------------
    DosResult GetAttributes(const char* path) override;
    DosResult SetAttributes(const char* path, uint8_t attributes) override;
    DosResult CreateFile(const char* path, uint8_t attributes) override;
    DosResult OpenFile(const char* path, uint8_t mode) override;
    DosResult ReadFile(uint16_t handle, void* buffer, uint16_t count) override;
    DosResult WriteFile(uint16_t handle, const void* buffer, uint16_t count) override;
    DosResult CloseFile(uint16_t handle) override;
    DosResult SeekFile(uint16_t handle, uint8_t origin, int32_t offset,
                       uint32_t& position) override;
    DosResult RenameFile(const char* from, const char* to) override;
    DosResult DeleteFile(const char* path) override;

    // --- MS-DOS: memory blocks --------------------------------------------------------------
    DosResult AllocateMemory(uint16_t paragraphs, uint16_t& largest) override;
    DosResult FreeMemory(uint16_t segment) override;
    DosResult ReadFileFar(uint16_t handle, uint16_t segment, uint16_t count) override;
    DosResult WriteFileFar(uint16_t handle, uint16_t segment, uint16_t count) override;
    void ReadFar(uint16_t segment, uint16_t offset, void* out, uint16_t count) override;
    void WriteFar(uint16_t segment, uint16_t offset, const void* in, uint16_t count) override;

    // --- MS-DOS: system --------------------------------------------------------------------
    uint16_t GetVersion() override;
    DosResult Execute(const char* program, const char* tail) override;
    bool GetCtrlBreak() override;
    void SetCtrlBreak(bool on) override;
    void EnterUnbreakableSection() override;
    void LeaveUnbreakableSection() override;
    void FlushBuffers() override;
    [[noreturn]] void Exit(uint8_t status) override;

    // --- BIOS disk -------------------------------------------------------------------------
    DosResult BiosDisk(uint8_t function, uint8_t drive, uint16_t cylinder, uint8_t head,
                       uint8_t sector, uint8_t buffer[kSectorSize]) override;

    // --- video BIOS and multiplex -----------------------------------------------------------
    void SetCursorShape(uint16_t cx) override;
    Regs GetDisplayCombination() override;
    Regs Multiplex(Regs in) override;

    // --- hardware for the warm restart ------------------------------------------------------
    void WriteResetFlag(uint16_t value) override;
    uint8_t ReadModelByte() override;
    uint8_t ReadKeyboardControllerStatus() override;
    void WriteKeyboardControllerPort(uint8_t value) override;
    [[noreturn]] void JumpToResetVector() override;

    // --- program ---------------------------------------------------------------------------
    uint8_t GetCommandTail(char out[128]) override;
    uint8_t ReadVideoMode() override;
    uint8_t ReadLastTextRow() override;

    // --- console ---------------------------------------------------------------------------
    void PutCell(uint8_t column, uint8_t row, uint8_t character, uint8_t attribute) override;
    uint16_t GetCell(uint8_t column, uint8_t row) override;
    void SetCursorPosition(uint8_t column, uint8_t row) override;
    uint8_t ReadKey() override;
    bool IsKeyWaiting() override;
    void Delay(uint16_t milliseconds) override;

private:
    uint16_t VideoSegment();  // where the text cells of the current mode are
};

// Builds the machine and runs a program's main sequence on it; ends with exit status 0 if
// the sequence returns.
[[noreturn]] void RunProgram(void (*program)(Machine&));

}  // namespace zw::dos
