// What the machine engines (DOSBox, QEMU) share: the job of one program run, how it ended,
// the private folder a run works in, and where the DOS build lies.
#pragma once

#include <array>
#include <chrono>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/sim/pc.h"
#include "tools/pcsim/temp_folder.h"

namespace pcsim {

// How long one program run may take on a machine engine before it counts as hung: 60 s, or
// PCSIM_RUN_LIMIT seconds (the installer's full tree copy takes longer on FreeDOS under TCG).
std::chrono::milliseconds RunLimit();

struct EngineJob {
    std::filesystem::path program;     // the real-mode .EXE on the host
    std::filesystem::path hd0;         // the PC's first hard disk image on the host
    std::string tail;                  // command tail as COMMAND.COM stores it: " ZWEIWELT"
    std::string cwd = "C:\\";          // current drive and directory at start, CP437
    std::vector<uint8_t> keys;         // key codes, extended keys as 0 then the scan code
    std::vector<sim::DisketteSwap> swaps;  // diskettes in and out between the keys (QEMU only)
    std::chrono::milliseconds limit = RunLimit();
    // Every BIOS, multiplex and MS-DOS call of the program changes what it does not return,
    // as on a real PC with resident programs (ZWCLOBBR.COM; DOSBox only).
    bool clobberRegisters = false;
    // Each time the program waits for a key, the host's clock and the disks' request counts
    // are taken (QEMU only; the benchmarks time a stretch of a run between two key waits).
    bool markKeyWaits = false;
    // The power cut once the guest's n-th write request to the PC's disks is on its image
    // (from 1; QEMU only, write_cut.h); 0: none.
    uint64_t cutAtWrite = 0;
    // Where the disks a cut left are kept (cut_disks.h; QEMU only): a drive kept there starts
    // the machine as it is. Empty: nowhere.
    std::filesystem::path pcFolder;
};

// The moment the program waited for a key: the host's clock, and the read and write requests
// QEMU's first hard disk had had by then.
struct KeyWaitMark {
    std::chrono::steady_clock::time_point at;
    uint64_t reads = 0, writes = 0;
};

// The stack use a program of the DOS build leaves at 0040:00F0 ('Z', 'S', deepest use, stack size).
struct StackReport {
    uint16_t depth = 0, size = 0;
};

struct EngineResult {
    enum class Kind {
        Exited,      // status holds the exit status
        Restarted,   // the machine was reset (the jump to the reset vector or port 64h)
        KeysRanOut,  // the program waited for a key after the last one
        Hung,        // still running at the limit, or the machine stopped; see message
        Failed,      // the engine or the program could not be started; see message
        PowerCut,    // the machine was stopped at job.cutAtWrite; events say what the disks hold
    };
    Kind kind = Kind::Failed;
    uint8_t status = 0;
    std::optional<std::string> screen;  // the 4000 bytes at B800:0000 when the run ended
    size_t keysLeft = 0;
    size_t swapsDone = 0;               // of the job's diskette changes
    std::string message;
    std::vector<std::string> warnings;  // settings the engine cannot imitate
    // After a cut, or from the disks one left: what the disks hold ("damage: C: …").
    std::vector<std::string> events;
    std::optional<StackReport> stack;   // when the program left one
    // The largest free block (paragraphs) ZWSYS.EXE found when the program called it.
    std::optional<uint16_t> childFreeParagraphs;
    std::vector<KeyWaitMark> marks;     // with job.markKeyWaits, one per key wait
};

// The 4000 screen bytes an engine took (character, attribute) as cells: character | attribute << 8.
std::array<uint16_t, 80 * 25> ScreenCells(const std::string& bytes);

// Reads the stack report from the 16 bytes of the intra-application area; nullopt without
// the signature.
std::optional<StackReport> StackReportIn(std::string_view area);
// ZWSYS.EXE's record of free memory behind it ('M', 'F', paragraphs at byte 8).
std::optional<uint16_t> ChildFreeParagraphsIn(std::string_view area);

// A private folder for one run, removed afterwards (kept when PCSIM_KEEP_STAGING is set, to
// look at what the engine saw).
class RunFolder : public TempFolder {
public:
    explicit RunFolder(const char* prefix)
        : TempFolder(prefix, std::getenv("PCSIM_KEEP_STAGING") != nullptr) {}
};

// Where the real-mode programs and our DOS helpers are: PCSIM_DOS_DIR if set, else the
// build's dos folder.
std::filesystem::path DosProgramFolder();

// A missing helper as the message of a failed run; "" when all are there.
std::string MissingHelper(const std::vector<const char*>& names);

// For one engine run of the rescue floppy builder, the one program that calls the command
// interpreter, C:\DOS\COMMAND.COM is our stand-in ZWSYS.EXE, whose "/C SYS C: A:" transfers
// the system as the simulated PC's command interpreter does; the PC's own file (the
// profiles' is synthetic, nothing an engine could run) is back once the object goes. Any
// other program sees the PC's file as it is (the tree copy copies it, the drive overview
// counts its size).
class CommandInterpreterStandIn {
public:
    CommandInterpreterStandIn(sim::Pc& pc, const EngineJob& job);
    ~CommandInterpreterStandIn();
    CommandInterpreterStandIn(const CommandInterpreterStandIn&) = delete;
    CommandInterpreterStandIn& operator=(const CommandInterpreterStandIn&) = delete;

private:
    sim::Pc& pc_;
    std::optional<std::string> bytes_;
    uint8_t attributes_ = 0;
};

}  // namespace pcsim
