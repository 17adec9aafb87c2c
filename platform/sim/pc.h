// The simulated PC: MS-DOS 6.22 on an AT-class machine, with drives as trees of 8.3 names,
// the first hard disk as a raw image, an 80 x 25 text screen, keys from a script, a virtual
// clock and fault injection. It implements the machine interface the programs run on.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine.h"

namespace sim {

// Paths on the host side of the simulator are DOS paths in CP437 bytes: "C:\\SYSTEME\\W1",
// "C:\\SYSTEME\\BOOT-DOS.\xC4\xC4\xC4". Lookups are case-insensitive, names stored upper case.

enum class Smartdrv { None, Multiplex, Device };   // none / answers 4A10h / SMARTAAR device
enum class Diskette { None, Present, WriteProtected };

struct DriveGeometry {
    uint32_t totalBytes = 0;         // size of the drive
    uint16_t sectorsPerCluster = 64;
    uint16_t bytesPerSector = 512;
};

// Machine settings; kept in the PC folder's settings file.
struct Settings {
    uint8_t dosMajor = 6, dosMinor = 22;  // reported unless a Windows 95 boot sector is on disk
    Smartdrv smartdrv = Smartdrv::None;
    Diskette diskette = Diskette::None;   // A: present exactly when a diskette is in
    char cdromFirst = 0;                  // first CD-ROM letter, 0 = none
    uint8_t cdromCount = 0;
    char ramDrive = 0;                    // letter of a RAM drive, 0 = none
    uint8_t displayCombination = 0x08;    // int 10h/1Ah BL (08h VGA colour); 0 = unsupported
    uint8_t modelByte = 0xFC;
    bool kbcResets = true;                // FEh to port 64h resets an AT (some machines ignore it)
    uint32_t kbcBusyReads = 0;            // status reads of port 64h with the input buffer full
    bool ctrlBreak = false;
    uint8_t videoMode = 3;                // 0040:0049 (3: 80 x 25 colour, 7: monochrome)
    uint8_t lastTextRow = 24;             // 0040:0084: rows - 1
    std::string disketteName;             // the shelf name the diskette in A: goes back under
};

// A diskette taken out of drive A: or put in, at a point of the key script: after
// afterKeys key codes were read, the next time the program looks at the keyboard.
struct DisketteSwap {
    size_t afterKeys = 0;
    bool in = false;       // false: the diskette in A: goes to the shelf
    std::string name;      // in: a shelf name, or "EMPTY" for a new formatted diskette
};

struct Entry {  // one directory entry as a listing shows it
    std::string name;  // CP437, "NAME.EXT"
    uint8_t attributes;
    uint32_t size;
};

// Shelf names: 1 to 8 of A-Z, 0-9, '-' and '_', upper case (they name host folders too).
bool IsShelfName(std::string_view name);

// Services that faults and call counts refer to, one per machine-interface call.
enum class Service {
    GetCurrentDrive, SetCurrentDrive, GetCurrentDirectory, ChangeDirectory, MakeDirectory,
    RemoveDirectory, FindFirst, FindNext, GetDiskFreeData, GetAttributes, SetAttributes,
    CreateFile, OpenFile, ReadFile, WriteFile, CloseFile, SeekFile, RenameFile, DeleteFile,
    AllocateMemory, FreeMemory, ReadFileFar, WriteFileFar, GetVersion, Execute, GetCtrlBreak,
    SetCtrlBreak, EnterUnbreakableSection, LeaveUnbreakableSection, FlushBuffers, BiosDisk,
    SetCursorShape, GetDisplayCombination, Multiplex, WriteResetFlag, ReadModelByte,
    ReadKeyboardControllerStatus, WriteKeyboardControllerPort, ReadVideoMode, ReadLastTextRow,
    ReadKey, IsKeyWaiting, Delay, PutCell, GetCell, SetCursorPosition, Count_
};

// The services that are MS-DOS calls (int 21h), where MS-DOS looks for Ctrl-Break.
bool IsDosService(Service service);

class Pc final : public zw::Machine {
public:
    Pc();   // C: of 200 MB with 150 MB free, empty; blank hd0 of 6 cylinders; no diskette
    ~Pc();
    Pc(Pc&&) noexcept;
    Pc& operator=(Pc&&) noexcept;

    // --- the PC folder ------------------------------------------------------------------------
    // Loading stops (throws) at anything the folder format does not allow; what it can mend
    // without losing anything (attributes of a file that is gone) it mends, with a line in
    // warnings.
    static Pc LoadFolder(const std::filesystem::path& folder,
                         std::vector<std::string>* warnings = nullptr);
    void SaveFolder(const std::filesystem::path& folder) const;

    // --- host-side access (no MS-DOS rules, no call counting, no faults) ------------------------
    void AddDrive(char letter, DriveGeometry geometry, uint32_t freeBytes);
    bool HasDrive(char letter) const;
    void SetFreeBytes(char letter, uint32_t freeBytes);          // rounded up to whole clusters
    uint32_t FreeBytes(char letter) const;
    std::optional<DriveGeometry> HostGeometry(char letter) const;  // nullopt: no such drive
    void HostMkdir(std::string_view dosPath);                     // parents created too
    void HostWriteFile(std::string_view dosPath, std::string_view bytes,
                       uint8_t attributes = zw::kAttrArchive);    // parents created too
    std::optional<std::string> HostReadFile(std::string_view dosPath) const;
    std::optional<uint8_t> HostAttributes(std::string_view dosPath) const;  // nullopt: missing
    void HostSetAttributes(std::string_view dosPath, uint8_t attributes);
    void HostRemove(std::string_view dosPath);                    // file or whole tree
    std::vector<Entry> HostList(std::string_view dosDirectory) const;  // no "." and ".."
    void HostSetVolumeLabel(char drive, std::string_view label);
    std::string HostVolumeLabel(char drive) const;  // CP437, no blanks at the end; "" for none

    // Makes dosPath ("C:\\", "D:\\WIN-95") the current drive and its current directory;
    // false if it is no directory of a usable drive.
    bool HostSetCurrentDirectory(std::string_view dosPath);
    // A new program start: power back on after a cut, open handles closed, memory blocks
    // freed. The disk, screen, clock, keys and counts stay as they are.
    void HostBeginRun();

    // The partition boot sector (hd0, cylinder 0, head 1, sector 1).
    std::array<uint8_t, 512> ReadBootSector() const;
    void WriteBootSector(const std::array<uint8_t, 512>& sector);

    Settings& settings();
    const Settings& settings() const;

    // --- program start ----------------------------------------------------------------------
    void SetCommandTail(std::string_view tail);  // as COMMAND.COM stores it, e.g. " ZWEIWELT"
    void SetKeys(std::vector<uint8_t> codes);    // extended keys as 0, scan code
    size_t KeysLeft() const;
    void SetDisketteSwaps(std::vector<DisketteSwap> swaps);
    size_t DisketteSwapsLeft() const;

    // --- the shelf: diskettes out of the drive, each under a name ---------------------------
    // The diskette in A: goes to the shelf under name, or, without one, under the name it came
    // in with, else the first free of DISK1, DISK2 ... Returns the name; throws
    // std::invalid_argument (with a message for the user) when A: is empty or the name is
    // taken or no shelf name.
    std::string TakeDisketteOut(std::string_view name = {});
    // The shelf's diskette of that name goes into A:; "EMPTY" puts in a new, empty, formatted
    // one. Throws std::invalid_argument when A: holds one or the shelf has no such name.
    void PutDisketteIn(std::string_view name);
    std::vector<std::string> ShelfNames() const;
    // Whether the swaps can be applied one after another from the PC as it is now; the
    // first that cannot is named in error.
    bool CheckDisketteSwaps(const std::vector<DisketteSwap>& swaps, std::string& error) const;

    // --- live console (pcsim play) -----------------------------------------------------------
    // Once the script is used up, keys come from the source: called with wait = true when the
    // program reads a key (nullopt: no more keys, the run stops as when a script runs out) and
    // with wait = false when it asks whether a key is waiting (nullopt: none; a key returned
    // is queued for the next read).
    void SetKeySource(std::function<std::optional<uint8_t>(bool wait)> source);
    // Called on every Delay after the virtual clock has moved, so a live run can sleep and
    // redraw there.
    void SetDelayHook(std::function<void(uint16_t milliseconds)> hook);

    // --- programs started by Execute ----------------------------------------------------------
    // Called for a program that exists on the PC, with its full DOS path ("C:\\DOS\\SYS.COM")
    // and the tail; what it returns is what Execute returns. Without a hook a COMMAND.COM
    // runs as the simulated command interpreter (command_interpreter.h: "/C SYS C: A:"), any
    // other program ends at once with exit status 0.
    using ExecuteHook =
        std::function<zw::DosResult(Pc& pc, std::string_view program, std::string_view tail)>;
    void SetExecuteHook(ExecuteHook hook);

    // --- settings by name --------------------------------------------------------------------
    // Applies one key=value line of the settings file (platform/sim/FOLDER-FORMAT.md), as
    // `pcsim set` takes them. False, with the reason in error, for an unknown key or bad value.
    bool ApplySetting(std::string_view key, std::string_view value, std::string& error);

    // --- console state --------------------------------------------------------------------------
    std::array<uint16_t, 80 * 25> Screen() const;   // character | attribute << 8
    uint8_t CursorColumn() const;                   // 0-based
    uint8_t CursorRow() const;
    uint16_t CursorShape() const;                   // CX of the last int 10h/01h
    uint64_t ClockMilliseconds() const;             // virtual clock, moved by Delay

    // --- faults and counts ------------------------------------------------------------------
    // The nth call (1-based) of service fails with error; from then on too if sticky.
    void FailCall(Service service, unsigned nth, uint16_t error, bool sticky = false);
    // The nth WriteFile call (1-based) reports every byte written but stores each one
    // inverted, as a failing disk can: only reading the data back shows it. Each call adds
    // one such write.
    void GarbleWrite(unsigned nth);
    // The same for the nth BiosDisk call (1-based, reads and writes counted together as
    // FailCall and CallCount count them): it reports success but moves each byte inverted,
    // a write storing them so on the disk, a read handing them so to the program.
    void GarbleBiosTransfer(unsigned nth);
    // What the write-class call the power cut strikes leaves. On a real disk a rename, create
    // or close writes a directory sector and then both FAT copies, each by its own request,
    // and the cut may fall between them; a call that is not of the kind a mode tears ends
    // whole as with kCallDone.
    enum class CutLeaves : uint8_t {
        // The call ends whole, then the power goes. A file being created stands there with 0
        // bytes until its close.
        kCallDone,
        // A rename: the entry under the new name is written, the old one not yet removed: both
        // names stand, each holding the file's bytes (one chain, two entries).
        kRenameTorn,
        // A close that wrote: the size reached the directory entry, the chain did not reach
        // the FAT. The entry shows its size, its clusters are free, and a read of it ends at
        // once (0 bytes), as the kernel finds no cluster to read.
        kChainMissing,
    };
    // After the nth write-class call (create, write, close, rename, delete, set attributes,
    // make/remove directory, BIOS write) the power goes: the run stops, the disk keeps what was
    // written until then. As on MS-DOS, a file's size reaches its directory entry at create
    // and close only: a file still open for writing keeps the size it had then (0 after a
    // create, bytes written within it stay), and the clusters it grew into are lost. leaves
    // says what the nth call itself leaves.
    void CutPowerAfterWrites(unsigned n, CutLeaves leaves = CutLeaves::kCallDone);
    // The write-class calls made so far, in order: the points a power cut can strike.
    const std::vector<Service>& WriteCalls() const;
    unsigned CallCount(Service service) const;
    // Read-only position of the reset flag etc. after a run.
    uint16_t ResetFlag() const;
    // The calls that reach ports, the BIOS data area, the multiplex interrupt, MS-DOS's
    // buffers and its break handling, in order: "int 21h/0Dh", "in 64h = 02", "out 64h, FE",
    // "jmp FFFF:0000" ... Runs of the same entry are one entry ending in " x N".
    const std::vector<std::string>& HardwareLog() const;
    // How deep the program is in unbreakable sections now (0: Ctrl-C acts).
    unsigned UnbreakableDepth() const;
    // The user presses Ctrl-Break during the nth MS-DOS call from now (1-based). MS-DOS
    // sees it at that call with BREAK=ON, else at the next key call; outside an unbreakable
    // section the program then ends (exit status 0, byCtrlBreak), inside it nothing happens.
    void BreakAtDosCall(unsigned n);

    // --- zw::Machine -------------------------------------------------------------------------
    uint8_t GetCurrentDrive() override;
    void SetCurrentDrive(uint8_t drive) override;
    zw::DosResult GetCurrentDirectory(uint8_t drive, char out[64]) override;
    zw::DosResult ChangeDirectory(const char* path) override;
    zw::DosResult MakeDirectory(const char* path) override;
    zw::DosResult RemoveDirectory(const char* path) override;
    zw::DosResult FindFirst(const char* pattern, uint8_t attributeMask, zw::Dta& dta) override;
    zw::DosResult FindNext(zw::Dta& dta) override;
    zw::Regs GetDiskFreeData(uint8_t drive) override;
    zw::DosResult GetAttributes(const char* path) override;
    zw::DosResult SetAttributes(const char* path, uint8_t attributes) override;
    zw::DosResult CreateFile(const char* path, uint8_t attributes) override;
    zw::DosResult OpenFile(const char* path, uint8_t mode) override;
    zw::DosResult ReadFile(uint16_t handle, void* buffer, uint16_t count) override;
    zw::DosResult WriteFile(uint16_t handle, const void* buffer, uint16_t count) override;
    zw::DosResult CloseFile(uint16_t handle) override;
    zw::DosResult SeekFile(uint16_t handle, uint8_t origin, int32_t offset,
                           uint32_t& position) override;
    zw::DosResult RenameFile(const char* from, const char* to) override;
    zw::DosResult DeleteFile(const char* path) override;
    zw::DosResult AllocateMemory(uint16_t paragraphs, uint16_t& largest) override;
    zw::DosResult FreeMemory(uint16_t segment) override;
    zw::DosResult ReadFileFar(uint16_t handle, uint16_t segment, uint16_t count) override;
    zw::DosResult WriteFileFar(uint16_t handle, uint16_t segment, uint16_t count) override;
    void ReadFar(uint16_t segment, uint16_t offset, void* out, uint16_t count) override;
    void WriteFar(uint16_t segment, uint16_t offset, const void* in, uint16_t count) override;
    uint16_t GetVersion() override;
    zw::DosResult Execute(const char* program, const char* tail) override;
    bool GetCtrlBreak() override;
    void SetCtrlBreak(bool on) override;
    void EnterUnbreakableSection() override;
    void LeaveUnbreakableSection() override;
    void FlushBuffers() override;
    [[noreturn]] void Exit(uint8_t status) override;
    zw::DosResult BiosDisk(uint8_t function, uint8_t drive, uint16_t cylinder, uint8_t head,
                           uint8_t sector, uint8_t buffer[zw::kSectorSize]) override;
    void SetCursorShape(uint16_t cx) override;
    zw::Regs GetDisplayCombination() override;
    zw::Regs Multiplex(zw::Regs in) override;
    void WriteResetFlag(uint16_t value) override;
    uint8_t ReadModelByte() override;
    uint8_t ReadKeyboardControllerStatus() override;
    void WriteKeyboardControllerPort(uint8_t value) override;
    [[noreturn]] void JumpToResetVector() override;
    uint8_t GetCommandTail(char out[128]) override;
    uint8_t ReadVideoMode() override;
    uint8_t ReadLastTextRow() override;
    void PutCell(uint8_t column, uint8_t row, uint8_t character, uint8_t attribute) override;
    uint16_t GetCell(uint8_t column, uint8_t row) override;
    void SetCursorPosition(uint8_t column, uint8_t row) override;
    uint8_t ReadKey() override;
    bool IsKeyWaiting() override;
    void Delay(uint16_t milliseconds) override;

    // The simulator's insides, defined only for its own source files (sim_state.h).
    struct State;
    State& state() { return *state_; }
    const State& state() const { return *state_; }

private:
    std::unique_ptr<State> state_;
};

}  // namespace sim
