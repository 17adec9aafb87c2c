// The PC as the programs see it: one thin call per MS-DOS, BIOS or hardware service.
// Results come back as MS-DOS gives them (carry flag and AX); the programs' own
// conventions on top of this live in common/, never in a backend.
#pragma once

#include <stddef.h>
#include <stdint.h>

namespace zw {

// Carry flag and AX after a service call. With carry set, ax holds the MS-DOS error number.
struct [[nodiscard]] DosResult {
    bool carry;
    uint16_t ax;

    constexpr bool ok() const { return !carry; }
    constexpr uint16_t error() const { return carry ? ax : 0; }
    static constexpr DosResult Success(uint16_t value = 0) { return {false, value}; }
    static constexpr DosResult Failure(uint16_t error) { return {true, error}; }
};

// MS-DOS error numbers the programs meet.
enum DosError : uint16_t {
    kErrInvalidFunction = 1,
    kErrFileNotFound = 2,
    kErrPathNotFound = 3,
    kErrTooManyOpenFiles = 4,
    kErrAccessDenied = 5,
    kErrInvalidHandle = 6,
    kErrNotEnoughMemory = 8,
    kErrInvalidAccessCode = 12,
    kErrInvalidDrive = 15,
    kErrCurrentDirectory = 16,
    kErrNotSameDevice = 17,
    kErrNoMoreFiles = 18,
    kErrWriteProtected = 19,
    kErrNotReady = 21,
    kErrHandleEof = 38,  // a read came back short
    kErrDiskFull = 39,   // a write came back short
    kErrFileExists = 80,
    kErrFailOnInt24 = 83,
};

// File attribute bits (MS-DOS attribute byte).
enum FileAttribute : uint8_t {
    kAttrReadOnly = 0x01,
    kAttrHidden = 0x02,
    kAttrSystem = 0x04,
    kAttrVolumeLabel = 0x08,
    kAttrDirectory = 0x10,
    kAttrArchive = 0x20,
};

// Open modes for int 21h/3Dh (access bits only; sharing bits are not used).
enum OpenMode : uint8_t { kOpenRead = 0, kOpenWrite = 1, kOpenReadWrite = 2 };

// Origins for int 21h/42h.
enum SeekOrigin : uint8_t { kSeekStart = 0, kSeekCurrent = 1, kSeekEnd = 2 };

// The disk transfer area of find first/next (int 21h/4Eh, 4Fh), byte for byte as MS-DOS
// lays it out. The first 21 bytes belong to the system for the search in progress.
struct Dta {
    uint8_t reserved[21];
    uint8_t attribute;
    uint16_t time;
    uint16_t date;
    uint32_t size;
    char name[13];  // ASCIIZ, "NAME.EXT"
} __attribute__((packed));
static_assert(sizeof(Dta) == 43);

// General registers in and out of a service that speaks in registers (int 2Fh, int 21h/36h,
// int 10h/1Ah).
struct Regs {
    uint16_t ax, bx, cx, dx;
};

// One sector of 512 bytes as int 13h transfers it.
inline constexpr uint16_t kSectorSize = 512;

class Machine {
public:
    // --- MS-DOS: drives and directories ----------------------------------------------------
    virtual uint8_t GetCurrentDrive() = 0;                           // int 21h/19h, 0 = A:
    virtual void SetCurrentDrive(uint8_t drive) = 0;                 // int 21h/0Eh, 0 = A:
    // int 21h/47h: drive 0 = current, 1 = A:; writes the path without drive and leading
    // backslash ("" for the root, "SYSTEME", "WIN-95\\COMMAND"), at most 64 bytes with NUL.
    virtual DosResult GetCurrentDirectory(uint8_t drive, char out[64]) = 0;
    virtual DosResult ChangeDirectory(const char* path) = 0;         // int 21h/3Bh
    virtual DosResult MakeDirectory(const char* path) = 0;           // int 21h/39h
    virtual DosResult RemoveDirectory(const char* path) = 0;         // int 21h/3Ah
    virtual DosResult FindFirst(const char* pattern, uint8_t attributeMask, Dta& dta) = 0;  // 4Eh
    virtual DosResult FindNext(Dta& dta) = 0;                        // int 21h/4Fh
    // int 21h/36h: AX sectors per cluster (FFFFh for an invalid drive), BX free clusters,
    // CX bytes per sector, DX clusters in all. drive 0 = current, 1 = A:.
    virtual Regs GetDiskFreeData(uint8_t drive) = 0;

    // --- MS-DOS: files ---------------------------------------------------------------------
    virtual DosResult GetAttributes(const char* path) = 0;           // int 21h/4300h, AX = CX
    virtual DosResult SetAttributes(const char* path, uint8_t attributes) = 0;  // 4301h
    virtual DosResult CreateFile(const char* path, uint8_t attributes) = 0;  // 3Ch, AX = handle
    // int 21h/3Dh, AX = handle; a character device (CON, NUL, a driver such as SMARTAAR)
    // opens by its name.
    virtual DosResult OpenFile(const char* path, uint8_t mode) = 0;
    virtual DosResult ReadFile(uint16_t handle, void* buffer, uint16_t count) = 0;  // 3Fh
    virtual DosResult WriteFile(uint16_t handle, const void* buffer, uint16_t count) = 0;  // 40h
    virtual DosResult CloseFile(uint16_t handle) = 0;                // int 21h/3Eh
    // int 21h/42h; the new position comes back in position (DX:AX).
    virtual DosResult SeekFile(uint16_t handle, uint8_t origin, int32_t offset,
                               uint32_t& position) = 0;
    virtual DosResult RenameFile(const char* from, const char* to) = 0;  // int 21h/56h
    virtual DosResult DeleteFile(const char* path) = 0;              // int 21h/41h

    // --- MS-DOS: memory blocks outside the program's data segment ----------------------------
    // int 21h/48h: AX = segment of the block. On failure (error 8) largest holds the size of
    // the largest free block in paragraphs.
    virtual DosResult AllocateMemory(uint16_t paragraphs, uint16_t& largest) = 0;
    virtual DosResult FreeMemory(uint16_t segment) = 0;              // int 21h/49h
    // int 21h/3Fh and 40h with DS:DX = segment:0000.
    virtual DosResult ReadFileFar(uint16_t handle, uint16_t segment, uint16_t count) = 0;
    virtual DosResult WriteFileFar(uint16_t handle, uint16_t segment, uint16_t count) = 0;
    // Plain moves between the data segment and segment:offset of a block (no MS-DOS call).
    virtual void ReadFar(uint16_t segment, uint16_t offset, void* out, uint16_t count) = 0;
    virtual void WriteFar(uint16_t segment, uint16_t offset, const void* in, uint16_t count) = 0;

    // --- MS-DOS: system --------------------------------------------------------------------
    virtual uint16_t GetVersion() = 0;  // int 21h/30h: AL major, AH minor
    // int 21h/4B00h then 4Dh: AX = the child's exit status. tail is the command tail as the
    // child sees it (without count byte and CR).
    virtual DosResult Execute(const char* program, const char* tail) = 0;
    virtual bool GetCtrlBreak() = 0;                                 // int 21h/3300h
    virtual void SetCtrlBreak(bool on) = 0;                          // int 21h/3301h
    // Ctrl-C and Ctrl-Break are ignored from Enter to the matching Leave (sections nest), so
    // work that must not be cut off half done runs to its end; outside them they act as
    // MS-DOS makes them act.
    virtual void EnterUnbreakableSection() = 0;
    virtual void LeaveUnbreakableSection() = 0;
    virtual void FlushBuffers() = 0;                                 // int 21h/0Dh
    [[noreturn]] virtual void Exit(uint8_t status) = 0;              // int 21h/4Ch

    // --- BIOS disk -------------------------------------------------------------------------
    // int 13h, AH = function (02h read, 03h write), AL = 1 sector. AX comes back with the
    // BIOS status in AH; carry set on failure. A failed read leaves buffer unchanged.
    virtual DosResult BiosDisk(uint8_t function, uint8_t drive, uint16_t cylinder, uint8_t head,
                               uint8_t sector, uint8_t buffer[kSectorSize]) = 0;

    // --- video BIOS ------------------------------------------------------------------------
    virtual void SetCursorShape(uint16_t cx) = 0;                    // int 10h/01h
    virtual Regs GetDisplayCombination() = 0;                        // int 10h/1A00h

    // --- multiplex -------------------------------------------------------------------------
    virtual Regs Multiplex(Regs in) = 0;                             // int 2Fh (4A10h, 1500h)

    // --- hardware for the warm restart ------------------------------------------------------
    virtual void WriteResetFlag(uint16_t value) = 0;                 // word at 0040:0072
    virtual uint8_t ReadModelByte() = 0;                             // byte at F000:FFFE
    virtual uint8_t ReadKeyboardControllerStatus() = 0;              // in 64h
    virtual void WriteKeyboardControllerPort(uint8_t value) = 0;     // out 64h
    [[noreturn]] virtual void JumpToResetVector() = 0;               // jmp far FFFF:0000

    // --- program ---------------------------------------------------------------------------
    // The command tail as MS-DOS stores it at PSP:80h: length and bytes (no CR).
    virtual uint8_t GetCommandTail(char out[128]) = 0;
    virtual uint8_t ReadVideoMode() = 0;    // byte at 0040:0049: the mode the BIOS set last
    // Byte at 0040:0084: text rows - 1 (24, 42, 49); 0 where the BIOS predates the EGA.
    virtual uint8_t ReadLastTextRow() = 0;

    // --- console (80 x 25 cells, 0-based column and row) ---------------------------------------
    virtual void PutCell(uint8_t column, uint8_t row, uint8_t character, uint8_t attribute) = 0;
    virtual uint16_t GetCell(uint8_t column, uint8_t row) = 0;      // character | attribute << 8
    virtual void SetCursorPosition(uint8_t column, uint8_t row) = 0;  // int 10h/02h
    virtual uint8_t ReadKey() = 0;           // int 21h/07h: one code, 0 then scan code if extended
    virtual bool IsKeyWaiting() = 0;
    virtual void Delay(uint16_t milliseconds) = 0;

protected:
    ~Machine() = default;  // never deleted through the interface
};

// Cursor shapes for SetCursorShape: scan lines 3 to 4, and a start below the end (hidden).
inline constexpr uint16_t kCursorShown = 0x0304, kCursorHidden = 0x0900;

// The compiler does not carry [[noreturn]] through a virtual call; these say it once.
[[noreturn]] inline void EndProgram(Machine& pc, uint8_t status) {
    pc.Exit(status);
    __builtin_unreachable();
}
[[noreturn]] inline void JumpToReset(Machine& pc) {
    pc.JumpToResetVector();
    __builtin_unreachable();
}

}  // namespace zw
